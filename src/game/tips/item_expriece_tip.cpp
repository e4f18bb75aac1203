/*
 * Shows a tip whose button and text both lead to the gift page of the open-server activity window.
 * OpenServerView does the way there: it looks up the entry, opens the window, passes the entry on
 * and closes the tip.
 */
#include "game/tips/item_expriece_tip.h"

#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/tips/tips_bag_bridge.h"

namespace {
// The type by which OpenServerView looks up the entry to select.
constexpr int kGiftType = 1;
}  // namespace

ItemExprieceTip::ItemExprieceTip() : XuiBaseView(ViewName::ItemExprieceTip) {
  texture_path_list = {"res/xui/boss.png", "res/xui/openserviceacitivity.png"};
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 29, {0}}};
}

void ItemExprieceTip::SetData(int item_id) {
  data = item_id;
  Flush();
}

// Without a kept id the value given to SetData stays.
void ItemExprieceTip::OpenCallBack() {
  // The bag opens the tip by name once it has kept the expired item.
  if (std::optional<int> id = TipsBagBridge::GetTrialTipItemId()) data = *id;
}

void ItemExprieceTip::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (engine::Node* close = GetNode("btn_close"))
    XUI::AddClickEventListener(close, [this](engine::Node*) { CloseSelf(); });
  if (engine::Node* text = GetNode("txt_open_server"))
    XUI::AddClickEventListener(text, [this](engine::Node*) { OpenServerView(); });
}

void ItemExprieceTip::CloseSelf() {
  Close();
  OpenServerView();
}

void ItemExprieceTip::OpenServerView() {
  // Without the activity data the key is 0.
  const int key =
      OpenServiceAcitivityData::Instance ? OpenServiceAcitivityData::Instance->GetIndexByType(kGiftType) : 0;
  if (ViewManager::Instance) {
    // The window is opened first, and the selection then follows as flush data for the same page.
    ViewManager::Instance->Open(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_gift);
    ViewManager::Instance->FlushView(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_gift, "SelectData",
                                     nlohmann::json{{"key", key}});
  }
  // Needed for a click on the text, which comes here without passing CloseSelf.
  Close();
}
