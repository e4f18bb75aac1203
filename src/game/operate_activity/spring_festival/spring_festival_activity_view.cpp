/*
 * Assembles the spring-festival window from the rows of the operated kind table that carry its
 * name. Those rows supply the layout entries and the page objects, while the buttons come from the
 * model's current list of acts; the act id ties the three together. The constructor sets the
 * policy flags and registers the pages, and the overrides tell the base window which buttons to
 * show and when to refill them.
 */
#include "game/operate_activity/spring_festival/spring_festival_activity_view.h"

#include <string>

#include "game/common/activity_kind_rows.h"
#include "game/common/alert.h"
#include "game/common/tab_index.h"
#include "game/operate_activity/operate_act_pages.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/spring_festival/spring_festival_pages.h"

namespace {

namespace T = TabIndex;

// Null while there is no controller, in which case GetBtnsData hands back no buttons.
const OperateActivityData* Data() {
  return OperateActivityCtrl::Instance ? OperateActivityCtrl::Instance->GetData() : nullptr;
}

// The window's pages are rows of the operated kind list, in its layout's order.
std::vector<const ActKindPageRow*> SpringPageRows() {
  return KindPageRowsOf(OperateKindPageRows(), TimeDefSpringFestivalActView::kName);
}

}  // namespace

const std::vector<std::pair<int, int>>& TimeDefSpringFestivalActView::PageLayouts() {
  // The table is read once, on the first call; rows added to it later would not appear here.
  static const std::vector<std::pair<int, int>> rows = [] {
    std::vector<std::pair<int, int>> out;
    for (const ActKindPageRow* r : SpringPageRows()) out.emplace_back(r->act_id, r->layout);
    return out;
  }();
  return rows;
}

TimeDefSpringFestivalActView::TimeDefSpringFestivalActView() : OperateActSetWindow(kName) {
  set_policy.btn_interval = 5;
  // A rebuild keeps the selected position, whatever tab was asked for.
  set_policy.fill_with_loaded_tab = false;
  set_policy.select_flushes = true;
  set_policy.open_selects_first = true;
  set_policy.link_open_key = false;
  set_policy.all_key_moves = false;
  for (const char* sheet :
       {"limit_activity", "charge", "welfare", "vip", "openserviceacitivity", "operate_activity", "spring_act"})
    texture_path_list.push_back(std::string("res/xui/") + sheet + ".png");
  using E = XuiConfigEntry;
  const std::string layout(kLayout);
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{layout, 1, {0}}};
  // The act id given as the tab here is the same key AddPage uses below, so a page's layout and
  // its object meet under one id.
  for (const ActKindPageRow* r : SpringPageRows()) config_tab.push_back(E{layout, r->layout, {r->act_id}});
  config_tab.push_back(E{"common_ui_cfg", 2, {0}});
  for (const ActKindPageRow* r : SpringPageRows()) AddPage(r->act_id, r->make());
}

std::pair<std::vector<ActivitySetButton>, std::map<int, int>> TimeDefSpringFestivalActView::GetBtnsData() const {
  const OperateActivityData* d = Data();
  if (!d) return {};
  std::vector<ActivitySetButton> out;
  std::map<int, int> idx;
  for (const OperateActRef& e : d->GetSpringFestivalActList()) {
    const OperateActCfg* cfg = d->GetActCfgByActID(e.act_id());
    // An act without a config still gets its button, with an empty name.
    out.push_back({e.act_id(), cfg ? cfg->act_name : std::string()});
    // Positions count from 1 because the size is read after the push: the first act maps to 1, the
    // second to 2. Should an act id repeat, emplace keeps its earlier position although both
    // buttons are listed.
    idx.emplace(e.act_id(), static_cast<int>(out.size()));
  }
  return {std::move(out), std::move(idx)};
}

// Closing or opening an act changes the list that GetBtnsData walks, so these events call for a
// refill.
std::vector<EventId<>> TimeDefSpringFestivalActView::RefillEvents() const {
  return {OperateActivityEventType::DELETE_CLOSE_ACT, OperateActivityEventType::ADD_OPEN_ACT};
}
