#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/view_ptr.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "runtime/singleton_slot.h"

class SCGoddessBlessingDataBack;
class GoddessBlessingView;

class GoddessBlessingCtrl : public BaseController,
                            public Singleton<GoddessBlessingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GoddessBlessingCtrl]:Attempt to create singleton twice!";

  GoddessBlessingCtrl();
  ~GoddessBlessingCtrl() override;

  // Asks for the state: once the role is in, each new day, and when a running blessing's end
  // passes while its window shows it.
  void SendDataInitReq();
  GoddessBlessingView* GetView() const { return view_.get(); }

 private:
  void OnGoddessBlessingDataBack(const SCGoddessBlessingDataBack& msg);

  std::unique_ptr<GoddessBlessingData> data_;
  ViewPtr<GoddessBlessingView> view_;
  OfferLifecycle life_;
};
