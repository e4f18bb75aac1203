#pragma once
// A rise of the road's role through level 80 pops the modal first-charge advert over the HUD;
// a touch on its picture closes it, as a player would, and the first-charge window it hands over
// to is closed too when the unlock check lets it open.
#include "game/charge/charge_first_adverts.h"
#include "game/charge/charge_first_ctrl.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "support/harness.h"

namespace test_support {

inline void CloseFirstChargeAdvert(Harness& h) {
  ChargeFirstAdverts* advert = ChargeFirstCtrl::Instance ? ChargeFirstCtrl::Instance->GetAdvertsView() : nullptr;
  if (!advert || !advert->IsOpen()) return;
  // Its layout loads over a few frames.
  for (int frame = 0; frame < 10 && !advert->GetNodeList().count("img_bg"); ++frame) h.Step();
  h.Click(advert->GetNode("img_bg"));
  h.Step();
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::ChargeFirst)) {
    ViewManager::Instance->Close(ViewName::ChargeFirst);
    h.Step();
  }
}

}  // namespace test_support
