#pragma once
// The level red packets: the state once after login, claims, and the red dot while a packet can
// be claimed.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/view_ptr.h"
#include "game/level_red_bag/level_red_bag_data.h"
#include "runtime/singleton_slot.h"

class SCLevelRedBagDataBack;
class LevelRedBagView;

class LevelRedBagCtrl : public BaseController, public Singleton<LevelRedBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LevelRedBagCtrl]:Attempt to create singleton twice!";

  LevelRedBagCtrl();
  ~LevelRedBagCtrl() override;

  void SendDataInitReq();
  // Claims packet `index` (from 1); the server decides.
  void LevelRedBagGetRewardReq(int index);
  int CheckLevelRedBag() const;
  LevelRedBagView* GetView() const { return view_.get(); }

 private:
  void OnLevelRedBagDataBack(const SCLevelRedBagDataBack& msg);

  ViewPtr<LevelRedBagView> view_;
  std::unique_ptr<LevelRedBagData> data_;
  OfferLifecycle life_;
};
