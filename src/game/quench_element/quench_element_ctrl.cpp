#include "game/quench_element/quench_element_ctrl.h"

#include <cstdio>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/mainui/mainui_tip_icons.h"
#include "runtime/format_text.h"

void QuenchElementCtrl::OnShowTips(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = item.stdItem ? item.stdItem : ItemData::Config(item.item_id);
  std::string colour = "ffffff";
  std::string name = "error";
  if (cfg) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(cfg->color));
    colour = hex;
    name = cfg->name;
  }
  MainuiTipIcons::InvateTip(MAINUI_TIP_TYPE::QUENCHELEMENT, 0);
  MainuiTipIcons::InvateTip(MAINUI_TIP_TYPE::QUENCHELEMENT, 1, [this, colour, name] {
    if (!alert_) alert_ = MakeView<Alert>();
    alert_->SetLableString(FormatText(Language::Text("Tip", "DescardItemEqAlert"), colour, name));
    alert_->SetOkString(Language::Text("Common", "Confirm"));
    alert_->SetShowCheckBox(false);
    alert_->Open();
    MainuiTipIcons::InvateTip(MAINUI_TIP_TYPE::QUENCHELEMENT, 0);
  });
}
