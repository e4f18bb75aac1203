// The gem suit pop-up of the tips controller: the rule pop-up with one line per suit row.
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/equip_forge/gemstone_ctrl.h"
#include "game/tips/tips_ctrl.h"

void TipsCtrl::OpenGemstoneTaoZhuang() {
  if (!DescTip::Instance || !GemstoneCtrl::Instance || !GemstoneCtrl::Instance->Data()) return;
  DescTip::Instance->SetContent(GemstoneCtrl::Instance->Data()->GetTaoZhuangText(),
                                Language::Text("EquipForge", "GemstoneSuitTitle"));
}
