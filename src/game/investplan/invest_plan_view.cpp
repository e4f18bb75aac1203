/*
 * Shows the invest plan window with two scroll lists, the price and either the buy button or the
 * bought picture. Opening it asks the server for the plan's state, the first load builds the lists
 * and binds InvestPlanDataChange, and OnFlush fills everything from the tables. A later state
 * change only redraws the existing rows and switches the button, since the rows' table data does
 * not depend on the server's state. ReleaseCallBack undoes what the first load set up.
 */
#include "game/investplan/invest_plan_view.h"

#include <string>
#include <utility>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/investplan/cell/invest_plan_cells.h"
#include "game/investplan/invest_plan_ctrl.h"
#include "game/investplan/invest_plan_data.h"
#include "game/investplan/invest_plan_event.h"

namespace {
// Builds a one-column list filling the pane, with cell size and render factory taken from Row. A
// missing pane gives null, which Fill and Refresh accept.
template <class Row>
std::unique_ptr<GridScroll> MakeList(engine::Node* pane) {
  if (!pane) return nullptr;
  auto list = std::make_unique<GridScroll>();
  const engine::Size s = pane->GetContentSize();
  list->Create(pane, 0, 0, s.width, s.height, 1, Row::kW, Row::kH, MakeRenderFactory<Row>());
  return list;
}

template <class Rows>
void Fill(GridScroll* list, const Rows& rows, const char* prefix) {
  if (!list) return;
  list->SetDataList(rows);
  // Names come from the row's own index, so they can be assigned only after SetDataList has
  // created the rows; row index 2 of the day list becomes "invest_plan_day_2".
  for (BaseRender* row : list->GetAllItems()) row->SetName(prefix + std::to_string(row->GetIndex()));
  list->JumpToTop();
}

// Redraws rows in place. Unlike Fill it does not jump to the top, so a claim does not throw the
// player back to the first row.
void Refresh(GridScroll* list) {
  if (list)
    for (BaseRender* row : list->GetAllItems()) row->Flush();
}
}  // namespace

InvestPlanView::InvestPlanView() : XuiBaseView(ViewName::InvestPlan) {
  is_modal = true;
  texture_path_list = {"res/xui/invest_plan.png", "res/xui/xinqutehui.png"};
  SetTitlePath(ResPath::GetInvestPlanRes("title"));
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"investplan_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

InvestPlanView::~InvestPlanView() = default;

void InvestPlanView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (InvestPlanCtrl::Instance) InvestPlanCtrl::Instance->SendGetInvestPlanData(0);
}

void InvestPlanView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Repeating the setup would replace both lists and overwrite data_evt_, losing the handle needed
  // to unbind the first binding.
  if (loaded_times > 1) return;
  day_list_ = MakeList<InvestPlanDayCell>(GetNode("itemPane1"));
  fight_list_ = MakeList<InvestPlanFightCell>(GetNode("itemPane2"));
  XUI::AddClickEventListener(GetNode("buyBtn"), [](engine::Node*) {
    if (InvestPlanCtrl::Instance) InvestPlanCtrl::Instance->SendGetInvestPlanData(1);
  });
  data_evt_ = GlobalEventSystem::Bind(InvestPlanEvent::InvestPlanDataChange, [this] { OnDataChange(); });
}

void InvestPlanView::ShowIndexCallBack(int tab) { Flush(tab); }

void InvestPlanView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  if (auto* need = GetNode<engine::Text>("needGold")) {
    const TablePtr t = NamedTables::Get(InvestPlanData::kTable);
    std::int64_t count = 0;
    // The price is the count of the first Consume entry; a missing table, an empty list or an
    // entry of another shape shows 0.
    if (t && t->is_object())
      if (auto c = t->find("Consume"); c != t->end() && c->is_array() && !c->empty() && (*c)[0].is_object())
        count = FieldInt<std::int64_t>((*c)[0], "count").value_or(0);
    need->SetString(std::to_string(count));
  }
  Fill(day_list_.get(), invest_plan::DayRows(), "invest_plan_day_");
  Fill(fight_list_.get(), invest_plan::FightRows(), "invest_plan_power_");
  SetBuyState();
}

void InvestPlanView::OnDataChange() {
  // The event can arrive while the window's nodes are not loaded, and then there is nothing to
  // redraw.
  if (!IsLoaded()) return;
  Refresh(day_list_.get());
  Refresh(fight_list_.get());
  SetBuyState();
}

void InvestPlanView::SetBuyState() {
  // With no plan data the plan counts as not bought, so the buy button shows.
  const bool bought = InvestPlanData::Instance && InvestPlanData::Instance->GetBuyState() == 1;
  if (engine::Node* pic = GetNode("buyPic")) pic->SetVisible(bought);
  if (engine::Node* btn = GetNode("buyBtn")) btn->SetVisible(!bought);
}

void InvestPlanView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void InvestPlanView::ReleaseCallBack() {
  day_list_.reset();
  fight_list_.reset();
  // The handle is zeroed as it is unbound, so a second release does not unbind it again.
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
}
