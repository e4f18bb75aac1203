/*
 * Runs the two recharge pages through one cycle. InitPage keeps the borrowed view, builds the
 * list, binds the data event and draws whatever record is already held. UpdateData requests a
 * fresh record, and the bound event leads to OnDataChangeEvt, which redraws from the shared
 * activity data. The pages keep no copy of that record, so a redraw returns early when the view or
 * the data is absent. DeleteMe undoes InitPage, which must run again before the page can draw.
 */
#include "game/operate_activity/conti_charge_pages.h"

#include <algorithm>

#include "engine/log.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/conti_addup_charge_kind.h"
#include "game/operate_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/operate_activity/login_recharge_items.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_row_widgets.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;
namespace F = DAILY_CHARGE_FETCH_ST;
using namespace operact_ui;

std::string Entry(std::string_view module, std::string_view key, int n) {
  return Language::Get(module, key, n).value_or(std::string(key));
}

// Every variant but 1 and 2 counts as 3 here, while PlanRows treats such values as 1. The
// constructor's clamp to 1..3 keeps the events and the row type in agreement.
EventId<> DataEvent(int variant) {
  return variant == 1   ? E::NEW_CONTI_ADDUP_CHARGE_DATA
         : variant == 2 ? E::NEW_CONTI_ADDUP_CHARGE_DATA2
                        : E::NEW_CONTI_ADDUP_CHARGE_DATA3;
}
EventId<> SubRemind(int variant) {
  return variant == 1 ? E::NewContinousSubRemind : variant == 2 ? E::NewContinousSubRemind2 : E::NewContinousSubRemind3;
}

RenderFactory PlanRows(int variant) {
  if (variant == 2) return MakeRenderFactory<NewContiAddupChargeItemTwo>();
  if (variant == 3) return MakeRenderFactory<NewContiAddupChargeItemThree>();
  return MakeRenderFactory<NewContiAddupChargeItem>();
}

}  // namespace

// Each step is skipped on its own: a null view still opens the shop, and without a view manager
// the window just closes.
void GoRechargeFrom(XuiBaseView* view) {
  if (view) view->Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

// ---- Continuous recharge ----

int OperActContiAddupChargePage::CurrentDay(const ContiChargeState& record) {
  // A day before the first is no day the rows can show; past the last it stands for the last.
  const int n = static_cast<int>(record.awar_info.size());
  if (record.day < 0) {
    if (engine::logging::FirstTime("continuous recharge day"))
      Log("[OperActContiAddupChargePage] day ", record.day, " below 0, taken as 0");
    return 0;
  }
  // With 7 rows, day 9 gives 7 and day 3 stays 3. The result can be 0, so callers must test for
  // that before using it as a 1-based row number.
  return std::min(record.day, n);
}

// Rows are scanned in list order. With rows 1 and 2 fetched and row 3 claimable, the scan ends at
// row 3 and gives 3. The clamps keep the result within 1..rows, which OnDataChangeEvt relies on
// when it indexes the list.
int OperActContiAddupChargePage::ShownDay(const ContiChargeState& record) {
  const int n = static_cast<int>(record.awar_info.size());
  int shown = 1;
  for (const ContiChargeDay& r : record.awar_info) {
    if (r.state == F::CAN) return std::clamp(r.idx, 1, std::max(n, 1));
    if (r.state == F::CNNOT && r.money && *r.money < r.need_num)
      return std::clamp(CurrentDay(record) + 1, 1, std::max(n, 1));
    // Overwritten by each later fetched row, so the last one stands if nothing ends the scan.
    if (r.state == F::FETCHED) shown = std::clamp(r.idx, 1, std::max(n, 1));
  }
  return shown;
}

void OperActContiAddupChargePage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  if (engine::Node* pane = view_->GetNode(kPane)) ShowNode(*pane, "layout_conti_extra", false);
  if (!list_)
    list_ =
        ListOver(*view_, kPane, kListPh, MakeRenderFactory<ContiAddupChargeItem>(), ListView::Direction::Vertical, 2);
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::CONTINOUS_ADDUP_CHARGE_DATA, [this] { OnDataChangeEvt(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
  XUI::AddClickEventListener(view_->GetNode(kRecharge), [this](engine::Node*) { OnClickChongzhiHandler(); });
  OnDataChangeEvt();
}

void OperActContiAddupChargePage::UpdateData(const nlohmann::json& /*param_t*/) {
  ReqData(ID::CONTINUOUS_ADDUP_CHARGE);
  FlushRemainTime();
}

void OperActContiAddupChargePage::OnDataChangeEvt() {
  const OperateActivityData* d = Data();
  if (!view_ || !d || !d->Kind<OpContiAddupChargeKind>().GetContinousAddupChargeData()) return;
  const ContiChargeState& rec = *d->Kind<OpContiAddupChargeKind>().GetContinousAddupChargeData();
  // Without rows there is no day to index; past this point both row lookups below are in range.
  if (rec.awar_info.empty()) return;
  const int shown = ShownDay(rec);
  const int current = CurrentDay(rec);
  std::int64_t money = 0;
  // Day 0 has no row, so its money shows as 0; day 3 reads index 2.
  if (current >= 1) money = rec.awar_info[static_cast<std::size_t>(current - 1)].money.value_or(0);
  Rich(view_, kMoney, FormatText(Entry("OperateActivity", "DayNumTexts", 4), money));
  if (list_) list_->SetDataList(std::vector<ContiChargeDay>{rec.awar_info[static_cast<std::size_t>(shown - 1)]});
}

void OperActContiAddupChargePage::FlushRemainTime() {
  OperateActivityData* d = Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::CONTINUOUS_ADDUP_CHARGE) : std::string();
  // An empty text, which missing data also gives, stops the timer: the last time drawn stays, and
  // only InitPage starts a new timer.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  Rich(view_, kTime, FormatText(Language::Text("OperateActivity", "RestTime"), left));
}

void OperActContiAddupChargePage::OnClickChongzhiHandler() { GoRechargeFrom(view_); }

void OperActContiAddupChargePage::DeleteMe() {
  // The event and timer callbacks capture this, so they are ended before the widgets they touch
  // are dropped.
  evt_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

// ---- Plan variants ----

OperActNewContiAddupChargePage::OperActNewContiAddupChargePage(int variant) : variant_(std::clamp(variant, 1, 3)) {}

// Each variant has its own set of nodes, told apart by entry number: for variant 2, ph_plan_list
// becomes ph_plan_list_64.
std::string OperActNewContiAddupChargePage::Node(std::string_view what) const {
  return std::string(what) + "_" + std::to_string(EntryOf(variant_));
}

void OperActNewContiAddupChargePage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  // Set before InitTabbar, which selects this plan's tab. The list is also built first, since the
  // tab callback leads to OnDataChangeEvt, which fills it.
  selected_plan_ = 1;
  const std::string pane = "layout_operact_page_" + std::to_string(EntryOf(variant_));
  if (!list_)
    list_ = ListOver(*view_, pane, Node("ph_plan_list"), PlanRows(variant_), ListView::Direction::Vertical, 5);
  if (auto* no_award = view_->GetNode(Node("txt_plan_no_award"))) no_award->SetVisible(false);
  InitTabbar();
  evt_ = ScopedBinding(GlobalEventSystem::Bind(DataEvent(variant_), [this] { OnDataChangeEvt(); }));
  sub_remind_ = ScopedBinding(GlobalEventSystem::Bind(SubRemind(variant_), [this] { FlushRemind(); }));
  XUI::AddClickEventListener(view_->GetNode(Node("btn_plan_recharge")),
                             [this](engine::Node*) { OnClickChongzhiHandler(); });
  OnDataChangeEvt();
}

void OperActNewContiAddupChargePage::InitTabbar() {
  // Needs view_ set. Without the holder node or the data no tabbar is made, and FlushRemind then
  // does nothing.
  if (!tabbar_) {
    engine::Node* holder = view_->GetNode(Node("layout_plan_tabs"));
    const OperateActivityData* d = Data();
    if (holder && d) {
      tabbar_ = std::make_unique<Tabbar>();
      Tabbar::Style style;
      style.normal = ResPath::GetCommon("toggle_2_normal");
      style.selected = ResPath::GetCommon("toggle_2");
      style.w = 148;
      style.h = 43;
      style.font_size = 22;
      tabbar_->CreateWithNameList(
          holder, 0, 0, [this](int i) { ChangeToIndex(i); },
          d->Kind<OpNewContiAddupChargeKind>().GetNewContiNameTab(variant_), false, style);
      tabbar_->SetSpaceInterval(15);
      tabbar_->ChangeToIndex(selected_plan_);
    }
  }
  FlushRemind();
}

void OperActNewContiAddupChargePage::UpdateData(const nlohmann::json& /*param_t*/) {
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(OpNewContiAddupChargeKind::NewContiActId(variant_)) : nullptr;
  std::string desc;
  if (cfg) {
    // Only variant 1 has a second text: day 13 still shows act_desc, day 14 and later act_desc2.
    const bool late = variant_ == 1 && d->OpenServerDay() >= 14;
    desc = late ? operact::Str(cfg->config.get(), "act_desc2") : cfg->act_desc;
  }
  Rich(view_, Node("rich_plan_desc"), FormatText(Language::Text("OperateActivity", "ActInterp"), desc));
  ReqData(OpNewContiAddupChargeKind::NewContiActId(variant_));
}

void OperActNewContiAddupChargePage::ChangeToIndex(int plan) {
  // A plan of 0 or less keeps the selection but still redraws.
  if (plan > 0) selected_plan_ = plan;
  OnDataChangeEvt();
}

void OperActNewContiAddupChargePage::OnDataChangeEvt() {
  const OperateActivityData* d = Data();
  if (!view_ || !d) return;
  const std::optional<NewContiChargeState>& rec = d->Kind<OpNewContiAddupChargeKind>().GetNewContiRecord(variant_);
  if (!rec) return;
  Rich(view_, Node("rich_plan_money"), FormatText(Entry("OperateActivity", "DayNumTexts", 4), rec->money));
  const NewContiChargePlan* plan = d->Kind<OpNewContiAddupChargeKind>().GetNewContiPlan(variant_, selected_plan_);
  if (!plan || !list_) return;
  // A copy, because getIndex is written into the rows below and the shared record must stay as it
  // is.
  std::vector<NewContiChargeDay> rows = plan->awar_info;
  if (variant_ == 1) {
    // The highest day claimable or fetched, handed to every row: with day 1 fetched, day 2
    // claimable and day 3 not reached, all rows get 2; with none, 0.
    int reached = 0;
    for (const NewContiChargeDay& r : rows)
      if (r.state == F::CAN || r.state == F::FETCHED) reached = std::max(reached, r.idx);
    for (NewContiChargeDay& r : rows) r.getIndex = reached;
  }
  list_->SetDataList(rows);
}

void OperActNewContiAddupChargePage::FlushRemind() {
  const OperateActivityData* d = Data();
  if (!tabbar_ || !d) return;
  const std::vector<int>& flags = d->Kind<OpNewContiAddupChargeKind>().GetNewContiRemindFlags(variant_);
  // Flags count from 0 and tabs from 1, so flags[0] marks tab 1; the shorter of the two ends the
  // loop.
  for (std::size_t i = 0; i < flags.size() && static_cast<int>(i) < tabbar_->GetCount(); ++i)
    tabbar_->SetRemindByIndex(static_cast<int>(i) + 1, flags[i] > 0);
}

void OperActNewContiAddupChargePage::OnClickChongzhiHandler() { GoRechargeFrom(view_); }

void OperActNewContiAddupChargePage::DeleteMe() {
  evt_ = ScopedBinding();
  sub_remind_ = ScopedBinding();
  list_.reset();
  tabbar_.reset();
  selected_plan_ = 1;
  view_ = nullptr;
}
