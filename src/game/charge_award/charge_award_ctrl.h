#pragma once
// The charge-welfare awards: their four messages and five requests, the login and day-change
// queries, the red dots of the welfare window, the 648 gift, the discount and the daily double
// gifts, the HUD invitation tip, and the unlock rules of the window and the 648 icon.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "game/charge_award/charge_award_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class SCChargeAwardData;
class SC648GiftStateBack;
class SCDiscountGiftDataBack;
class SCDailyDoubleDataBack;
class SCRoleChargeInfo;
class ChargeWelfareView;

class ChargeAwardCtrl : public BaseController, public Singleton<ChargeAwardCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeAwardCtrl]:Attempt to create singleton twice!";
  // Diamonds recharged today that open the daily recharge gift.
  static constexpr std::int64_t kDailyGiftDiamonds = 5000;
  static constexpr int kIconLevel = 60;

  ChargeAwardCtrl();
  ~ChargeAwardCtrl() override;

  void GetChargeAwardInfo();
  void GetChargeAwardGift(int index);
  void Gte648GiftState(int type);
  void SendDiscountGiftBagDataReq(int op_type = 0, int giftbag_idx = 1);
  void SendDailyDoubleGiftBagDataReq(int op_type = 0);

  void OnRecvMainRoleInfo();
  void OnPassDay();
  void RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old);

  // "gift648" open and the 648 gift not claimed.
  bool IsShow648GiftBtn() const;
  // The count of a red dot the controller checks (0 for another name).
  int GetRemindNum(std::string_view name);
  // The ChargeAwardView dot: its count and the sub-page (1 charge days, 2 cumulative) it points at.
  static std::pair<int, int> ChargeAwardRemind();
  ChargeWelfareView* GetView() const { return view_.get(); }

 private:
  void OnSCChargeAwardBack(const SCChargeAwardData& msg);
  void On648GiftStateBack(const SC648GiftStateBack& msg);
  void OnDiscountGiftDataBack(const SCDiscountGiftDataBack& msg);
  void OnDailyDoubleDataBack(const SCDailyDoubleDataBack& msg);
  void OnRoleChargeInfo(const SCRoleChargeInfo& msg);
  void AddVipTipsBtn(int count, int sub_page);
  void RemindAwardAndGift();

  std::unique_ptr<ChargeAwardData> data_;
  ViewPtr<ChargeWelfareView> view_;
  ScopedNotify attr_token_;
  std::int64_t charge_gold_today_ = 0;
  int charge_day_ = 0;
};
