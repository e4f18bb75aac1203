/*
 * Shows the invest plan as two one-column grids with its price and either a buy button or a bought
 * picture. InitPage builds the grids, draws once and then binds the plan's data-change event to
 * Refresh. UpdateData sends a request and draws nothing itself; the page is redrawn when that
 * event fires.
 */
#include "game/charge_award/charge_award_page_three.h"

#include <string>
#include <utility>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/investplan/invest_plan_ctrl.h"
#include "game/investplan/invest_plan_data.h"
#include "game/investplan/invest_plan_event.h"

namespace {
// A scrolling grid of one column over the whole pane, starting at the top.
template <class Row, class Data>
std::unique_ptr<GridScroll> MakeGrid(engine::Node* pane, const std::vector<Data>& data, const char* prefix) {
  // A missing pane gives a null grid, which DayRows and FightRows turn into an empty list, so
  // Refresh needs no check of its own.
  if (!pane) return nullptr;
  auto grid = std::make_unique<GridScroll>();
  const engine::Size s = pane->GetContentSize();
  grid->Create(pane, 0, 0, s.width, s.height, 1, Row::kW, Row::kH, MakeRenderFactory<Row>());
  grid->SetDataList(data);
  for (BaseRender* row : grid->GetAllItems()) row->SetName(prefix + std::to_string(row->GetIndex()));
  grid->JumpToTop();
  return grid;
}
}  // namespace

void ChargeAwardPageThree::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  day_grid_ = MakeGrid<InvestPlanDayCell>(view_->GetNode("itemPane1"), invest_plan::DayRows(), "invest_day_");
  fight_grid_ = MakeGrid<InvestPlanFightCell>(view_->GetNode("itemPane2"), invest_plan::FightRows(), "invest_power_");
  if (auto* need = view_->GetNode<engine::Text>("needGold")) {
    const TablePtr t = NamedTables::Get(InvestPlanData::kTable);
    // The price is the count of the first Consume row; a missing table, an empty list or an
    // unreadable field leaves it at 0.
    std::int64_t count = 0;
    if (t && t->is_object())
      if (auto c = t->find("Consume"); c != t->end() && c->is_array() && !c->empty() && (*c)[0].is_object())
        count = FieldInt<std::int64_t>((*c)[0], "count").value_or(0);
    need->SetString(std::to_string(count));
  }
  XUI::AddClickEventListener(view_->GetNode("buyBtn"), [](engine::Node*) {
    if (InvestPlanCtrl::Instance) InvestPlanCtrl::Instance->SendGetInvestPlanData(1);
  });
  Refresh();
  evt_ = GlobalEventSystem::Bind(InvestPlanEvent::InvestPlanDataChange, [this] { Refresh(); });
}

void ChargeAwardPageThree::UpdateData(const nlohmann::json& /*param_t*/) {
  if (InvestPlanCtrl::Instance) InvestPlanCtrl::Instance->SendGetInvestPlanData(0);
}

// Flushes the existing cells instead of setting the grid data again. With no plan data the plan
// counts as not bought, so the buy button shows.
void ChargeAwardPageThree::Refresh() {
  if (!view_) return;
  for (BaseRender* r : DayRows()) r->Flush();
  for (BaseRender* r : FightRows()) r->Flush();
  const bool bought = InvestPlanData::Instance && InvestPlanData::Instance->GetBuyState() == 1;
  if (engine::Node* pic = view_->GetNode("buyPic")) pic->SetVisible(bought);
  if (engine::Node* btn = view_->GetNode("buyBtn")) btn->SetVisible(!bought);
}

// The event handler captures this page, so it must be unbound before the page goes away; the
// cleared view also makes a later Refresh return at once.
void ChargeAwardPageThree::DeleteMe() {
  GlobalEventSystem::UnBind(std::exchange(evt_, 0));
  day_grid_.reset();
  fight_grid_.reset();
  view_ = nullptr;
}
