#pragma once
// Small gifts: asks the server which offer of each gift group the role may buy next (after the
// main role arrives, on a day change and when the rebirth circle changes) and sends purchases.
#include <memory>

#include "game/bag/small_gift_data.h"
#include "game/common/base_controller.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class SCGetSmallGiftInfoBack;

class SmallGiftCtrl : public BaseController, public Singleton<SmallGiftCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SmallGiftCtrl]:Attempt to create singleton twice!";

  SmallGiftCtrl();
  ~SmallGiftCtrl() override;

  SmallGiftData& Data() { return *data; }

  // One request per group of the table, types ascending.
  void SmallGiftInfo();
  void SendGetSmallGiftInfo(int type);
  void SendGetSmallGift(int type, int index);

  void SmallGiftInfoBack(const SCGetSmallGiftInfoBack& msg);

 private:
  std::unique_ptr<SmallGiftData> data;
  ScopedNotify attr_token_;
};
