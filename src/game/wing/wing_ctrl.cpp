/*
 * Sends the wing soul request through the live controller; without one nothing is sent.
 */
#include "game/wing/wing_ctrl.h"

#include "wing.pb.h"

void WingCtrl::SendAddWingHunshiReq(int item_id) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSAddWingHunshiReq>();
  req.set_item_id(item_id);
  Instance->SendProtocol(req);
}
