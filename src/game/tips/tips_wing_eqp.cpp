#include "engine/log.h"
#include "game/tips/tips_ctrl.h"

void TipsCtrl::OpenWingEqpTip(const WingEqpTip& tip) {
  wing_eqp_tip_ = tip;
  Log("[TipsCtrl] no wing-equipment tip yet: piece ", tip.type, " step index ", tip.step_index);
}
