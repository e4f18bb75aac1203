/*
 * Keeps the tier's text even without a DescTip, and shows it untitled.
 */
#include "game/common/desc_tip.h"
#include "game/tips/tips_ctrl.h"

void TipsCtrl::OpenPrayTreeTip(const std::string& rich_text) {
  pray_tree_tip_ = rich_text;
  if (DescTip::Instance) DescTip::Instance->SetContent(rich_text, std::string());
}
