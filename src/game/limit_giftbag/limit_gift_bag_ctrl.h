#pragma once
#include <memory>
#include <optional>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/limit_giftbag/limit_gift_bag_data.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class SCLimitGiftBagInfoBack;
class LimitGiftBagView;

class LimitGiftBagCtrl : public BaseController, public Singleton<LimitGiftBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LimitGiftBagCtrl]:Attempt to create singleton twice!";
  // The poll asks again every this many seconds, whatever the bag.
  static constexpr int kPollTicks = 600;

  LimitGiftBagCtrl();
  ~LimitGiftBagCtrl() override;

  void OnRecvMainRoleInfo();
  void GetLimitGiftBagDataReq();
  void GetLimitGiftBagRewardReq();
  int CheckRemind() const;
  // The poll's second: every kPollTicks-th asks, and so does each one while a held bag has ended.
  void AgainLimitGiftBagReq();
  LimitGiftBagView* GetView() const { return view_.get(); }

 private:
  void OnLimitGiftBagInfoBack(const SCLimitGiftBagInfoBack& msg);

  ViewPtr<LimitGiftBagView> view_;
  std::unique_ptr<LimitGiftBagData> data_;
  TimerHandle poll_;
  int ticks_ = 0;
  // The bag the window last popped up for.
  std::optional<int> popped_index_;
};
