/*
 * Fills a panel with one button per way for the role's level and sizes the panel to fit them. Each
 * showing reads the level, picks the band through WaysForLevel and rebuilds the buttons in
 * BuildWays. OnFlush then places the panel by its current size, and buttons_ holds references to
 * the buttons until the next build or the release.
 */
#include "game/task/up_lv_guide_way_view.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "game/task/beside_row.h"

namespace {

void LogOnce(const std::string& what) {
  if (engine::logging::FirstTime("UpLvGuideWayView:" + what)) Log("[UpLvGuideWayView] ", what);
}

}  // namespace

std::vector<UpLvGuideWayView::Way> UpLvGuideWayView::WaysForLevel(int level) {
  TablePtr bands = NamedTables::Get("ClientUpLevelWayCfg");
  if (!bands || !bands->is_array()) {
    LogOnce("no level-up ways table");
    return {};
  }
  // The first band that fits wins, so the table must list its limits in rising order. With limits
  // 50 and 100, level 50 takes the first band, level 51 the second, and level 101 gets no ways.
  for (const nlohmann::json& band : *bands) {
    const auto limit = band.is_object() ? band.find("levLimit") : band.end();
    if (!band.is_object() || limit == band.end() || !limit->is_number_integer()) {
      LogOnce("a band without a level limit is passed over");
      continue;
    }
    if (level > limit->get<std::int64_t>()) continue;
    std::vector<Way> ways;
    const auto list = band.find("ways");
    // The matching band decides even when it has no list of ways; later bands are not tried.
    if (list == band.end() || !list->is_array()) return ways;
    for (const nlohmann::json& w : *list) {
      const auto tele = w.is_object() ? w.find("teleId") : w.end();
      // Both parts are needed: the name is the button's title and the teleport id its action. One
      // bad way is skipped without losing the others.
      if (!w.is_object() || tele == w.end() || !tele->is_number_integer() || w.value("name", "").empty()) {
        LogOnce("a way without a name or a teleport link is left out");
        continue;
      }
      ways.push_back({w.value("name", ""), tele->get<int>()});
    }
    return ways;
  }
  return {};
}

UpLvGuideWayView::UpLvGuideWayView() : XuiBaseView(ViewName::UpLvGuideWayView) {
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"up_lv_guide_way_ui_cfg", 1, {0}}};
}

void UpLvGuideWayView::ShowIndexCallBack(int /*tab*/) { BuildWays(); }

void UpLvGuideWayView::BuildWays() {
  engine::Node* pane = GetNode("layout_up_lv_ways");
  auto* bg = GetNode<engine::ImageView>("img_up_lv_ways_bg");
  if (!pane) return;
  // The view can be shown again with the old buttons still in the pane; without removing them, the
  // new ones would be added on top.
  for (auto& b : buttons_)
    if (b) b->RemoveFromParent();
  buttons_.clear();
  const int level = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL)) : 0;
  const std::vector<Way> ways = WaysForLevel(level);
  // Counts at least one row, so an empty list still gives a panel of 44 + 2 * 14 = 72 high.
  const double n = static_cast<double>(std::max<std::size_t>(ways.size(), 1));
  // Three ways give 3 * 44 + 2 * 8 + 2 * 14 = 176.
  const engine::Size size{kWidth, n * kButtonH + (n - 1) * kGap + 2 * kPad};
  pane->SetContentSize(size);
  if (bg) {
    bg->SetContentSize(size);
    bg->SetPosition(size.width / 2, size.height / 2);
  }
  for (std::size_t k = 0; k < ways.size(); ++k) {
    auto button = engine::Button::Create(ResPath::GetCommon("btn_105"));
    button->SetScale9Enabled(true);
    button->SetContentSize({kButtonW, kButtonH});
    button->SetTitleText(ways[k].name);
    button->SetName("btn_up_lv_way_" + std::to_string(k + 1));
    button->SetAnchorPoint({0.5, 0.5});
    // Rows run from the top down, with y growing upwards and the anchor at the button's centre. In
    // the 176-high panel the centres lie at 140, 88 and 36, which leaves the padding of 14 below
    // the last button.
    button->SetPosition(size.width / 2, size.height - kPad - kButtonH / 2 - static_cast<double>(k) * (kButtonH + kGap));
    // Copied for the click handler, because `ways` is gone by the time of a click.
    const int tele = ways[k].tele_id;
    XUI::AddClickEventListener(button.get(), [this, tele](engine::Node*) {
      Close();
      ActivityCtrl::DoTelActionByTelId(tele);
    });
    pane->AddChild(button, 2);
    buttons_.push_back(button);
  }
}

void UpLvGuideWayView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  engine::Node* pane = GetNode("layout_up_lv_ways");
  // Without the pane, a square of the panel's width stands in for its size.
  beside_row::Place(GetRootNode(), pane ? pane->GetContentSize() : engine::Size{kWidth, kWidth}, param_t);
}

// Drops the references, so GetWayButton returns null until the next build.
void UpLvGuideWayView::ReleaseCallBack() { buttons_.clear(); }
