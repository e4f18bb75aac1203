#pragma once
// The invest plan as the welfare window's tab 3 needs it: the query after login, the buy and
// claim requests, the plan's state and its red dot.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/investplan/invest_plan_data.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class SCGetInvestPlanGiftResp;

class InvestPlanCtrl : public BaseController, public Singleton<InvestPlanCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[InvestPlanCtrl]:Attempt to create singleton twice!";

  InvestPlanCtrl();
  ~InvestPlanCtrl() override;

  // 0 queries, 1 buys the plan (the server takes the price).
  void SendGetInvestPlanData(int type);
  // type 1 day award, 2 VIP award, 3 power award.
  void SendGetInvestPlanGift(int type, int index);
  void OnRecvMainRoleInfo() { SendGetInvestPlanData(0); }
  // The plan's dot for its remind, 0 for any other.
  int GetRemindNum(std::string_view name) const;

 private:
  void OnInvestPlanGiftResp(const SCGetInvestPlanGiftResp& msg);

  std::unique_ptr<InvestPlanData> data_;
  ScopedNotify attr_token_;
};
