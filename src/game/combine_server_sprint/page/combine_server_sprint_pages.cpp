/*
 * Fills the recharge and spend ladders, whose rows come from two sources: the server record gives
 * the state of each tier, the schedule table its price and awards. SetPaneData requests the record
 * and draws what is already held; the answer arrives as an operated-activity event, which runs
 * UpdatePane again. UpdatePane joins the two sources through Rows and gives the result to the
 * list, whose cells show it and send the fetch request. InitPage must have run first, because
 * without a list UpdatePane does nothing.
 */
#include "game/combine_server_sprint/page/combine_server_sprint_pages.h"

#include <algorithm>
#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/combine_server_sprint/combine_server_sprint_data.h"
#include "game/common/award_rows.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace {
namespace ID = OPERATE_ACTIVITY_ID;

using node_util::Show;

// The tier number is added to this key, so the groups stay apart for ladders of up to ten tiers:
// fetchable tier 10 gives 20, and the first unreached tier gives 21.
int SortKey(int state) {
  if (state == 1) return 10;
  if (state == 0) return 20;
  return 30;
}

// Both names are handled by ViewManager; without one the sprint window stays open and nothing is
// opened.
void GoTo(std::string_view window) {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Close(ViewName::CombineServerSprintView);
  ViewManager::Instance->Open(window);
}
}  // namespace

// ---- cells ----

void SprintTierCellBase::CreateChild() {
  BuildFromLayout();
  items_.Build(FindNode("itemPane"), kItems, kItemStep, "tier_item_");
  XUI::AddClickEventListener(FindNode("btn_get"), [this](engine::Node*) { OnClickGetBtn(); });
}

void SprintTierCellBase::OnFlush() {
  const SprintTierRow* row = Row();
  if (!row) return;
  SetName("sprint_tier_" + std::to_string(row->index));
  items_.Show(row->awards);
  // States 0, 1 and 2 each show one of the three nodes; any other state hides them all.
  Show(FindNode("img_notFinish"), row->state == 0);
  Show(FindNode("btn_get"), row->state == 1);
  Show(FindNode("img_hasGet"), row->state == 2);
  if (auto* b = FindNode<engine::Button>("btn_get")) b->SetTitleText("领 取");
}

void SprintTierCellBase::OnClickGetBtn() {
  const SprintTierRow* row = Row();
  // Sends the tier number stored in the row and not the place in the list, which sorting has
  // changed.
  if (row && OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->ReqOperateActOpr(2, act_id_, row->index, 1);
}

CombineServerSprintPage1Cell::CombineServerSprintPage1Cell(nlohmann::json layout)
    : SprintTierCellBase(std::move(layout), ID::COMBINE_SPRINT_CHARGE) {}

void CombineServerSprintPage1Cell::OnFlush() {
  SprintTierCellBase::OnFlush();
  // The base draws the shared parts but returns nothing, so the row has to be checked again here.
  if (const SprintTierRow* row = Row())
    if (auto* t = FindNode<engine::Text>("need_money")) t->SetString(std::to_string(row->gold));
}

CombineServerSprintPage2Cell::CombineServerSprintPage2Cell(nlohmann::json layout)
    : SprintTierCellBase(std::move(layout), ID::COMBINE_SPRINT_COST) {}

void CombineServerSprintPage2Cell::OnFlush() {
  SprintTierCellBase::OnFlush();
  const SprintTierRow* row = Row();
  if (!row) return;
  if (auto* t = FindNode<engine::Text>("text_need")) t->SetString("累计消费" + std::to_string(row->gold) + "钻石");
  // Set on every flush, to an empty text once curNum has reached the price, so that no earlier
  // shortfall is left standing.
  if (auto* t = FindNode<engine::Text>("text_cha"))
    t->SetString(row->curNum < row->gold ? "还需要" + std::to_string(Shortfall(row->gold, row->curNum)) + "钻石" : "");
}

// ---- pages ----

SprintLadderPage::~SprintLadderPage() { DeleteMe(); }

// Runs on window release and again from the destructor, so each step has to bear repeating:
// handles are zeroed as they are unbound, and resetting an empty list does nothing.
void SprintLadderPage::DeleteMe() {
  if (init_evt_) GlobalEventSystem::UnBind(std::exchange(init_evt_, 0));
  if (update_evt_) GlobalEventSystem::UnBind(std::exchange(update_evt_, 0));
  list_.reset();
  view_ = nullptr;
}

// Sets the page up for a loaded window. An existing list is kept, while the event handlers are
// bound anew. The list is built when both its parent node and its cell placeholder are found;
// otherwise the page stays without one.
template <class Cell>
void SprintLadderPage::Init(XuiBaseView* view, const char* list_node, const char* cell_ph, const char* go_btn,
                            void (*go)()) {
  view_ = view;
  if (!view) return;
  if (!list_) {
    engine::Node* parent = view->GetNode(list_node);
    const std::optional<XuiPlaceholder> ph = view->GetPlaceholder(cell_ph);
    if (parent && ph) {
      const engine::Size size = parent->GetContentSize();
      list_ = std::make_unique<ListView>();
      list_->Create(parent, 0, 0, size.width, size.height, LayoutRowFactory<Cell>(ph->template_node));
      list_->SetItemsInterval(5);
    }
  }
  // The old handlers go first, or a second call would leave them bound with their handles
  // overwritten and no way to unbind them.
  if (init_evt_) GlobalEventSystem::UnBind(init_evt_);
  if (update_evt_) GlobalEventSystem::UnBind(update_evt_);
  // The act id of the event is ignored, so news of another act redraws this ladder too.
  init_evt_ =
      GlobalEventSystem::Bind(OperateActivityEventType::OperateActivity_InItdata, [this](int) { UpdatePane(); });
  update_evt_ =
      GlobalEventSystem::Bind(OperateActivityEventType::OperateActivity_Updata, [this](int) { UpdatePane(); });
  XUI::AddClickEventListener(view->GetNode(go_btn), [go](engine::Node*) { go(); });
}

void SprintLadderPage::SetPaneData(const SprintBtnRecord&) {
  // The request comes before the redraw, but the redraw does not wait for it: it uses the record
  // held at that moment, if there is one.
  if (OperateActivityCtrl::Instance) OperateActivityCtrl::Instance->ReqOperateActData(1, act_id_);
  UpdatePane();
}

std::vector<SprintTierRow> SprintLadderPage::Rows(const std::vector<int>& states, const nlohmann::json* ladder,
                                                  std::int64_t cur_num) {
  std::vector<SprintTierRow> rows;
  // Stays null when the ladder or its field is missing; the tiers are then still listed, with a
  // price of 0 or no awards.
  const nlohmann::json* gold = ladder && ladder->is_object() && ladder->contains("Gold") ? &(*ladder)["Gold"] : nullptr;
  const nlohmann::json* rewards =
      ladder && ladder->is_object() && ladder->contains("Rewards") ? &(*ladder)["Rewards"] : nullptr;
  bool past_table = false;
  // The record decides how many rows there are. Table tiers beyond its states are not shown, and
  // states beyond the table give rows without table data.
  for (std::size_t i = 0; i < states.size(); ++i) {
    const int tier = static_cast<int>(i) + 1;
    SprintTierRow row;
    row.index = tier;
    row.state = states[i];
    // States {2, 1, 0} give the keys 31, 12 and 23, so the tiers are shown in the order 2, 3, 1.
    row.sortIndex = SortKey(row.state) + tier;
    row.curNum = cur_num;
    const nlohmann::json* g = gold && gold->is_array() ? At1(*gold, tier) : nullptr;
    const nlohmann::json* r = rewards && rewards->is_array() ? At1(*rewards, tier) : nullptr;
    if (!g || !r) past_table = true;
    if (g) row.gold = ReadInt(*g).value_or(0);
    if (r) row.awards = ReadAwardRecords(*r, "sprint ladder");
    rows.push_back(std::move(row));
  }
  if (past_table && engine::logging::FirstTime("sprint ladder rows past the table"))
    Log("CombineServerSprint: a ladder record has more tiers than its table; those cells stay empty");
  std::stable_sort(rows.begin(), rows.end(),
                   [](const SprintTierRow& a, const SprintTierRow& b) { return a.sortIndex < b.sortIndex; });
  return rows;
}

void SprintLadderPage::UpdatePane() {
  const auto record =
      OperateActivityData::Instance ? OperateActivityData::Instance->GetOperateActData(act_id_) : nullptr;
  // Without a record or a list the pane keeps what it shows; the next event or button choice tries
  // again.
  if (!record || !list_) return;
  const TablePtr cfg = CombineServerSprintData::SprintConfig(act_id_);
  const nlohmann::json* ladder = cfg && cfg->is_object() && cfg->contains(field_) ? &(*cfg)[field_] : nullptr;
  list_->SetDataList(Rows(record->cellState, ladder, record->curNum));
  list_->JumpToTop();
  ShowHeader(record->curNum);
}

CombineServerSprintPage1::CombineServerSprintPage1() : SprintLadderPage(ID::COMBINE_SPRINT_CHARGE, "Recharge") {}

void CombineServerSprintPage1::InitPage(XuiBaseView* view) {
  Init<CombineServerSprintPage1Cell>(view, "layout_total_list", "ph_total_cell", "page1_goBtn",
                                     [] { GoTo(ViewName::ChargePlatForm); });
}

void CombineServerSprintPage1::ShowHeader(std::int64_t cur_num) {
  if (auto* t = view_ ? view_->GetNode<engine::Text>("page1_myCharge") : nullptr)
    t->SetString("已充值：" + std::to_string(cur_num) + "钻石");
}

CombineServerSprintPage2::CombineServerSprintPage2() : SprintLadderPage(ID::COMBINE_SPRINT_COST, "Consume") {}

void CombineServerSprintPage2::InitPage(XuiBaseView* view) {
  Init<CombineServerSprintPage2Cell>(view, "layout_cost_list", "ph_cost_cell", "page2_goBtn",
                                     [] { GoTo(ViewName::Shop); });
}
