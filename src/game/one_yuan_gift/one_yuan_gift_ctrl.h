#pragma once
// The one-yuan and ten-yuan gifts: the state at login and each day, bag claims, the ten-yuan
// operations, and the one-yuan red dot.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/view_ptr.h"
#include "game/one_yuan_gift/one_yuan_gift_data.h"
#include "runtime/singleton_slot.h"

class SCOneYuanGiftDataBack;
class OneYuanGiftView;
class TenYuanGiftView;

class OneYuanGiftCtrl : public BaseController, public Singleton<OneYuanGiftCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OneYuanGiftCtrl]:Attempt to create singleton twice!";

  OneYuanGiftCtrl();
  ~OneYuanGiftCtrl() override;

  // op 0 asks for the state, 1 claims bag `giftbag_idx`.
  void SendOneYuanGiftOpReq(int op, int giftbag_idx = 0);
  // op 1 fetches the ten-yuan reward, 2 tells the first-charge window closed with nothing left.
  void SendTenYuanGiftOpReq(int op);
  int CheckOneYuanGiftRemind() const;
  OneYuanGiftView* GetView() const { return view_.get(); }
  TenYuanGiftView* GetTenYuanView() const { return ten_yuan_view_.get(); }

 private:
  void OnOneYuanGiftDataBack(const SCOneYuanGiftDataBack& msg);

  ViewPtr<OneYuanGiftView> view_;
  std::unique_ptr<OneYuanGiftData> data_;
  ViewPtr<TenYuanGiftView> ten_yuan_view_;
  OfferLifecycle life_;
};
