#pragma once
// The pick-your-prizes turntable: the data and offer requests at login and each day, the
// operations of the window, the three server messages and the draw's red dot.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/view_ptr.h"
#include "game/optional_turntable/optional_turntable_data.h"
#include "runtime/singleton_slot.h"

class SCOptionalTurntableDataBack;
class SCOptionalTurntableResultBack;
class SCOptionalTurntableCanSelectDataBack;
struct BagItemChange;
class OptionalTurntableView;

class OptionalTurntableCtrl : public BaseController,
                              public Singleton<OptionalTurntableCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OptionalTurntableCtrl]:Attempt to create singleton twice!";

  OptionalTurntableCtrl();
  ~OptionalTurntableCtrl() override;

  // op_type as CSOptionalTurntableOpReq names them; the grade and item index matter for op 1.
  void OptionalTurntableOpReq(int op_type = 0, int level_type = 1, int award_idx = 1);
  // 1 draws, 2 tells the draw's animation is over.
  void OptionalTurntableGetAwardReq(int op_type = 1);
  // 1 while the wheel is confirmed and the bag holds the draw's cost.
  int CheckOptionalTurntable() const;
  OptionalTurntableView* GetView() const { return view_.get(); }

 private:
  void OnOptionalTurntableDataBack(const SCOptionalTurntableDataBack& msg);
  void OnOptionalTurntableResultBack(const SCOptionalTurntableResultBack& msg);
  void OnOptionalTurntableCanSelectDataBack(const SCOptionalTurntableCanSelectDataBack& msg);
  void OnDataChangeCallback(const BagItemChange& change);

  ViewPtr<OptionalTurntableView> view_;
  std::unique_ptr<OptionalTurntableData> data_;
  OfferLifecycle life_;
};
