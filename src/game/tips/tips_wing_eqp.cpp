/*
 * Keeps the latest wing-piece request for its getter, and fills the compose step tip.
 */
#include "engine/log.h"
#include "game/tips/tips_ctrl.h"

void TipsCtrl::OpenWingEqpTip(const WingEqpTip& tip) {
  wing_eqp_tip_ = tip;
  Log("[TipsCtrl] no wing-equipment tip yet: piece ", tip.type, " step index ", tip.step_index);
}

void TipsCtrl::OpenArtifactEqpTip(const ArtifactEqpTipData& data, ArtifactEqpTipOptions options) {
  // Made on first use, so GetArtifactEqpTip returns null until then; later calls refill the same
  // view.
  if (!artifact_eqp_tip_) artifact_eqp_tip_ = MakeView<ArtifactEqpTipView>();
  artifact_eqp_tip_->SetData(data, options.no_btn);
}
