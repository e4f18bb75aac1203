/*
 * Shows limited-time gifts, one row per gift type, each offering the first tier not yet bought.
 * UpdateData asks the server for the activity's state, and the two activity events lead to
 * FlushPageView, which lets Rows combine config, server day and bought flags into list data. The
 * cells draw those rows and send the buy request. Type and tier numbers count from 1 in rows and
 * requests but from 0 in the arrays they come from.
 */
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page11.h"

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/combine_server_sprint/combine_server_sprint_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/other/other_data.h"

namespace {
using json = nlohmann::json;
constexpr int kAct = OPERATE_ACTIVITY_ID::XQTH_LIMITED_TIME_GIFT;

using node_util::SetText;

using node_util::Show;
}  // namespace

XQTHLimitedTimeItem::~XQTHLimitedTimeItem() = default;

// Builds the award cells once, hidden and side by side; OnFlush later only fills and toggles them.
void XQTHLimitedTimeItem::CreateChild() {
  BuildFromLayout();
  if (engine::Node* pane = FindNode("itemPane")) {
    for (int i = 1; i <= kAwardCells; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetPosition({kAwardStep * (i - 1), 0});
      cell->SetVisible(false);
      pane->AddChild(cell);
      cells_.push_back(std::move(cell));
    }
  }
  Show(FindNode("getPic"), false);
  XUI::AddClickEventListener(FindNode("getBtn"), [this](engine::Node*) { OnClickGiftBtn(); });
}

void XQTHLimitedTimeItem::OnFlush() {
  const XQTHLimitedTimeRow* r = GetDataAs<XQTHLimitedTimeRow>();
  if (!r) return;
  SetText(FindNode("giftNameText"), r->name);
  XUI::SetStrikethrough(FindNode("oldMoneyText"), std::to_string(LooseInt<std::int64_t>(r->config, "needGoldNum2", 0)),
                        {255, 0, 0});
  SetText(FindNode("moneyText"), std::to_string(LooseInt<std::int64_t>(r->config, "needGoldNum", 0)));
  // The config is checked to be an object before the member lookup. A missing or malformed award
  // list leaves no items, so all cells are hidden.
  const json* list = r->config.is_object() ? FindSetMember(r->config, "award") : nullptr;
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(
      list && list->is_array() ? ReadAwardRecords(*list, "limited-time gift award") : std::vector<AwardRecord>{});
  // The number of cells is fixed, so awards beyond it are not shown.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < items.size());
    if (i < items.size()) cells_[i]->SetData(items[i]);
  }
  // State 0 offers the tier and shows the buy pane; state 1 means every tier is bought and shows
  // the picture instead.
  Show(FindNode("btnPane"), r->state == 0);
  Show(FindNode("getPic"), r->state == 1);
}

// The state is tested again at the click, so a row with nothing left to buy sends no request.
// index is the tier and type the gift type.
void XQTHLimitedTimeItem::OnClickGiftBtn() {
  const XQTHLimitedTimeRow* r = GetDataAs<XQTHLimitedTimeRow>();
  if (r && r->state == 0 && OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActOpr(2, kAct, r->index, r->type);
}

// Works only from its arguments, so the result depends on the day, config and flags passed in. A
// missing config or Awards list gives no rows.
std::vector<XQTHLimitedTimeRow> XinQuTeHuiPage11::Rows(int day, const json* cfg,
                                                       const std::vector<std::vector<int>>& info_list) {
  std::vector<XQTHLimitedTimeRow> rows;
  const json* types = cfg && cfg->is_object() ? FindSetMember(*cfg, "Awards") : nullptr;
  if (!types || !types->is_array()) return rows;
  for (std::size_t t = 0; t < types->size(); ++t) {
    const json& type = (*types)[t];
    if (!type.is_object()) continue;
    // A type without open_day is offered on any day, but one whose open_day is not a readable pair
    // is skipped. Both ends count: a span of 1 to 7 still shows on day 7 and is gone on day 8.
    if (const json* span = FindSetMember(type, "open_day")) {
      const std::optional<std::pair<int, int>> p = ReadIntPair(*span);
      if (!p || day < p->first || day > p->second) continue;
    }
    const json* tiers = FindSetMember(type, "tiers");
    if (!tiers || !tiers->is_array() || tiers->empty()) continue;
    // Flags the server did not send count as 0, so a type past the end of info_list offers its
    // first tier.
    const std::vector<int>* bought = t < info_list.size() ? &info_list[t] : nullptr;
    XQTHLimitedTimeRow row;
    row.name = LooseText(type, "name");
    // Taken from the place in the full Awards list, so types skipped for the day do not shift the
    // numbers the buy request sends.
    row.type = static_cast<int>(t) + 1;
    // Starts as fully bought and drops to 0 only if the loop finds an open tier. Flags 1, 0, 0
    // stop at k = 1 and give index 2 with state 0; flags 1, 1, 1 leave state 1.
    row.state = 1;
    for (std::size_t k = 0; k < tiers->size(); ++k) {
      const int state = bought && k < bought->size() ? (*bought)[k] : 0;
      if (state != 0) continue;
      row.config = (*tiers)[k];
      row.index = static_cast<int>(k) + 1;
      row.state = 0;
      break;
    }
    // With all tiers bought the row stays in the list and shows the last tier. The list of tiers
    // is known not to be empty here.
    if (row.state == 1) row.config = tiers->back();
    rows.push_back(std::move(row));
  }
  return rows;
}

void XinQuTeHuiPage11::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  item_list = MakePaneList<XQTHLimitedTimeItem>(*view, "limitedTimeGiftPane", "limitedTimeGiftItem",
                                                {.name = "xqth_limited_gift_list", .interval = 6});
  // Both activity events only trigger a redraw; their argument is ignored and FlushPageView reads
  // the state afresh.
  events_.Add(
      GlobalEventSystem::Bind(OperateActivityEventType::OperateActivity_Updata, [this](int) { FlushPageView(); }));
  events_.Add(
      GlobalEventSystem::Bind(OperateActivityEventType::OperateActivity_InItdata, [this](int) { FlushPageView(); }));
}

void XinQuTeHuiPage11::UpdateData(const json&) {
  // The request goes out first, but the page does not wait for it: the flush below draws the state
  // already held.
  if (OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->ReqOperateActData(1, kAct);
  if (view_) {
    TablePtr cfg = CombineServerSprintData::SprintConfig(kAct);
    SetText(view_->GetNode("page11_messageText"), cfg ? LooseText(*cfg, "act_desc") : std::string());
    SetText(view_->GetNode("page11_timeText"), Language::Get("XinQuTeHui", "YongJiu").value_or(std::string()));
  }
  FlushPageView();
  // Scrolls to the top only here and not in FlushPageView, so a redraw after a purchase does not
  // ask the list to jump.
  if (item_list) item_list->JumpToTop();
}

void XinQuTeHuiPage11::FlushPageView() {
  if (!view_ || !item_list) return;
  const OperateActivityData* data = OperateActivityData::Instance;
  const auto state = data ? data->GetOperateActData(kAct) : nullptr;
  // Without the activity's state there is nothing to sell yet.
  if (!state) {
    item_list->SetDataList(std::vector<XQTHLimitedTimeRow>{});
    return;
  }
  TablePtr cfg = CombineServerSprintData::SprintConfig(kAct);
  // Without OtherData the day is 0, so types whose span starts at day 1 or later are left out.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::vector<XQTHLimitedTimeRow> rows = Rows(day, cfg.get(), state->info_list);
  item_list->SetDataList(rows);
}

// Bindings are dropped before the list they refresh, and the null view_ makes any later
// FlushPageView return at once.
void XinQuTeHuiPage11::DeleteMe() {
  events_.Reset();
  item_list.reset();
  view_ = nullptr;
}
