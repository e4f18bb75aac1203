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
template <class Row, class Data>
void Stack(engine::Node* pane, std::vector<engine::RefPtr<Row>>& rows, const std::vector<Data>& data,
           const char* prefix) {
  if (!pane) return;
  const double top = pane->GetContentSize().height;
  for (std::size_t i = 0; i < data.size(); ++i) {
    auto row = engine::MakeRef<Row>();
    row->Build();
    row->SetName(prefix + std::to_string(i + 1));
    row->SetPosition({0, top - Row::kH * static_cast<double>(i + 1)});
    row->SetData(data[i]);
    pane->AddChild(row.get());
    rows.push_back(row);
  }
}
}  // namespace

void ChargeAwardPageThree::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  Stack(view_->GetNode("itemPane1"), day_rows_, invest_plan::DayRows(), "invest_day_");
  Stack(view_->GetNode("itemPane2"), fight_rows_, invest_plan::FightRows(), "invest_power_");
  if (auto* need = view_->GetNode<engine::Text>("needGold")) {
    const TablePtr t = NamedTables::Get(InvestPlanData::kTable);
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

void ChargeAwardPageThree::Refresh() {
  if (!view_) return;
  for (auto& r : day_rows_) r->Flush();
  for (auto& r : fight_rows_) r->Flush();
  const bool bought = InvestPlanData::Instance && InvestPlanData::Instance->GetBuyState() == 1;
  if (engine::Node* pic = view_->GetNode("buyPic")) pic->SetVisible(bought);
  if (engine::Node* btn = view_->GetNode("buyBtn")) btn->SetVisible(!bought);
}

void ChargeAwardPageThree::DeleteMe() {
  GlobalEventSystem::UnBind(std::exchange(evt_, 0));
  for (auto& r : day_rows_) r->RemoveFromParent();
  day_rows_.clear();
  for (auto& r : fight_rows_) r->RemoveFromParent();
  fight_rows_.clear();
  view_ = nullptr;
}
