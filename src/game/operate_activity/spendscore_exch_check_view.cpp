/*
 * Fills a popup with one row per ticket line and offers a button to the recharge window. RowsParam
 * packs lines into JSON under "data", and OnFlush unpacks that same shape from beneath "all", so
 * the two must change together. The list is built on the first load, refilled by each well-formed
 * flush and dropped on release.
 */
#include "game/operate_activity/spendscore_exch_check_view.h"

#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/operate_activity/shop_items.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"

SpendscoreExchCheckView::SpendscoreExchCheckView(std::string_view view_name) : XuiBaseView(view_name) {
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"operate_activity_ui_cfg", kEntry, {0}}};
}

SpendscoreExchCheckView::~SpendscoreExchCheckView() = default;

nlohmann::json SpendscoreExchCheckView::RowsParam(const std::vector<SpendscoreExchLine>& rows) {
  nlohmann::json list = nlohmann::json::array();
  for (const SpendscoreExchLine& r : rows) list.push_back({{"titleTxt", r.titleTxt}, {"restNum", r.restNum}});
  return {{"data", list}};
}

void SpendscoreExchCheckView::LoadCallBack(int /*index*/, int loaded_times) {
  // A repeated load stops here, so the list and the two click listeners are not set up twice.
  if (loaded_times > 1) return;
  list_ = MakeLayoutList(*this, GetNode("layout_payback_ticket_check"), "ph_payback_ticket_list",
                         MakeRenderFactory<SpendscoreExchCheckRender>(),
                         {.name = "ph_payback_ticket_list", .interval = 5, .z = 10});
  if (list_) list_->JumpToTop();
  XUI::AddClickEventListener(GetNode("btn_close_window"), [this](engine::Node*) { Close(); });
  XUI::AddClickEventListener(GetNode("btn_go_charge"), [this](engine::Node*) { OnGoCharge(); });
}

void SpendscoreExchCheckView::ShowIndexCallBack(int index) { Flush(index); }

void SpendscoreExchCheckView::OnFlush(const nlohmann::json& param_t, int /*index*/) {
  // A flush without "all", or without an array in "data", leaves the present rows standing. An
  // empty array passes the checks and clears the list.
  if (!list_ || !param_t.is_object() || !param_t.contains("all")) return;
  const nlohmann::json& all = param_t["all"];
  if (!all.is_object() || !all.contains("data") || !all["data"].is_array()) return;
  std::vector<SpendscoreExchLine> rows;
  for (const nlohmann::json& r : all["data"]) {
    if (!r.is_object()) continue;
    SpendscoreExchLine line;
    if (r.contains("titleTxt") && r["titleTxt"].is_string()) line.titleTxt = r["titleTxt"].get<std::string>();
    // A missing or wrongly typed field keeps the new line's default and the row is still added; a
    // restNum of 2.5 is not an integer and is ignored.
    if (r.contains("restNum") && r["restNum"].is_number_integer()) line.restNum = r["restNum"].get<int>();
    rows.push_back(std::move(line));
  }
  list_->SetDataList(rows);
}

void SpendscoreExchCheckView::OnGoCharge() {
  // On a cross server the window stays open and a tip is raised instead.
  if (Globals().IS_ON_CROSSSERVER) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

// From here OnFlush returns at its null check until a load builds the list again.
void SpendscoreExchCheckView::ReleaseCallBack() { list_.reset(); }
