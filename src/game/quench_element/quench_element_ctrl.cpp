/*
 * Sends quench requests and turns a lost quench level into a HUD tip. The tip carries a tap
 * handler that builds the alert on first use, fills it in and withdraws the tip.
 */
#include "game/quench_element/quench_element_ctrl.h"

#include <cstdio>
#include <string>

#include "core/login_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/quench_element/quench_element_view.h"
#include "quench_element.pb.h"
#include "runtime/format_text.h"

QuenchElementCtrl::QuenchElementCtrl() {
  // An object that did not become Instance builds nothing, so its data_ and view_ stay null.
  if (Instance != this) return;
  data_ = std::make_unique<QuenchElementData>();
  view_ = MakeView<QuenchElementView>();
  // Stays bound, so the level map is rebuilt each time the event fires.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    if (data_) data_->Incfg();
  });
}

QuenchElementCtrl::~QuenchElementCtrl() {
  view_.reset();
  alert_.reset();
  data_.reset();
}

void QuenchElementCtrl::SendUpQuenchElementLv(const ItemSeries& series, int lv) {
  auto& msg = NewProtocol<CSReqUpQuenchElementLv>();
  // An empty series leaves the field unset instead of sending a date and code.
  if (!series.IsEmpty()) {
    msg.mutable_series()->set_date(series.date());
    msg.mutable_series()->set_code(series.code());
  }
  msg.set_lv(lv);
  SendProtocol(msg);
}

void QuenchElementCtrl::OnShowTips(const ItemDataWrapper& item) {
  // The item's own config is preferred to the lookup by id; with neither, the alert shows "error"
  // in white.
  ItemConfigPtr cfg = item.stdItem ? item.stdItem : ItemData::Config(item.item_id);
  std::string colour = "ffffff";
  std::string name = "error";
  if (cfg) {
    char hex[16];
    // Padded to six digits for the colour code: 0xff00 becomes 00ff00.
    std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(cfg->color));
    colour = hex;
    name = cfg->name;
  }
  if (!MainuiCtrl::Instance) return;
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::QUENCHELEMENT, 0);
  // Colour and name are captured by value, because the tap comes after item, a mere reference, may
  // be gone.
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::QUENCHELEMENT, 1, [this, colour, name](MainUiIcon*) {
    if (!alert_) alert_ = MakeView<Alert>();
    alert_->SetLableString(FormatText(Language::Text("Tip", "DescardItemEqAlert"), colour, name));
    alert_->SetOkString(Language::Text("Common", "Confirm"));
    alert_->SetShowCheckBox(false);
    alert_->SetSingleButton(true);
    alert_->Open();
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::QUENCHELEMENT, 0);
  });
}
