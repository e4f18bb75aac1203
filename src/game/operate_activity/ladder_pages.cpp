/*
 * Draws the ladder pages: InitPage finds the window's nodes and binds the act's event, and the
 * page then redraws from the model when that event fires. A claim click only sends a request, so
 * what the player sees changes with the next event. The timed pages share a base that fixes the
 * order of setup, refresh and release and asks the subclass for its act, event, row cells and
 * tiers. DeleteMe gives up the binding and the widgets and clears view_, which the redraw methods
 * test before they touch a node.
 */
#include "game/operate_activity/ladder_pages.h"

#include "game/operate_activity/kinds/addup_charge_award_kind.h"
#include "game/operate_activity/kinds/addup_consume_gift_kind.h"
#include "game/operate_activity/kinds/daily_charge_kind.h"
#include "game/operate_activity/kinds/money_ladder_kind.h"
#include "game/operate_activity/kinds/new_repeat_charge_kind.h"
#include "game/operate_activity/operate_row_widgets.h"

#include <algorithm>

#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;
using namespace operact_ui;

// Copies typed rows into the untyped list that Tiers() returns. Data that has not come yet and a
// ladder without tiers both give an empty list.
template <class Row>
std::vector<std::any> AsRows(const std::optional<std::vector<Row>>& rows) {
  std::vector<std::any> out;
  if (rows) out.assign(rows->begin(), rows->end());
  return out;
}

}  // namespace

// ---- Day-number spend ----

void DayNumSpendPage::InitPage(XuiBaseView* view) {
  // A second InitPage is ignored until DeleteMe clears view_, so the list is built once for a
  // window.
  if (view_ || !view) return;
  view_ = view;
  if (auto* desc = view_->GetNode<engine::RichText>(kDesc)) desc->SetAnchorPoint({0.5, 0.5});
  list_ = ListOver(*view_, kPane, kListPh, MakeRenderFactory<OperateDayNumSpendRender>());
  if (!evt_.get()) evt_ = ScopedBinding(GlobalEventSystem::Bind(E::DAY_NUM_SPEND_CHANGE, [this] { Refresh(); }));
  Refresh();
}

void DayNumSpendPage::Refresh() {
  if (!view_) return;
  const OperateActivityData* d = Data();
  // Without a model the amount reads 0, and a missing language text falls back to its key.
  Rich(view_, kAmount,
       FormatText(Language::Get("OperateActivity", "DayNumTexts", 7).value_or("DayNumTexts"),
                  d ? d->Kind<OpMoneyLadderKind>().GetDaySpendNum() : 0));
  // The list keeps what it shows until there is a ladder.
  if (d && d->Kind<OpMoneyLadderKind>().GetDayNumSpendData() && list_)
    list_->SetDataList(*d->Kind<OpMoneyLadderKind>().GetDayNumSpendData());
}

// A flush changes nothing here: the page is drawn at the end of InitPage and on its event.
void DayNumSpendPage::UpdateData(const nlohmann::json& /*param_t*/) {}

void DayNumSpendPage::DeleteMe() {
  evt_ = ScopedBinding();
  list_.reset();
  view_ = nullptr;
}

// ---- Addup charge award ----

void OperActAddupChargeAwardPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  list_ = ListOver(*view_, kPane, kListPh, MakeRenderFactory<AddupChargeAwardItem>());
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::ADDUP_CHARGE_AWARD_DATA, [this] { Refresh(); }));
  Refresh();
}

// Only the description is written here. The money and the tiers are drawn by Refresh, at the end
// of InitPage and when the act's event fires.
void OperActAddupChargeAwardPage::UpdateData(const nlohmann::json& /*param_t*/) {
  Rich(view_, kDesc, ActDesc(ID::ADDUP_CHARGE_AWARD));
  // The page shows a count the server keeps: every flush asks for it again.
  ReqData(ID::ADDUP_CHARGE_AWARD);
}

void OperActAddupChargeAwardPage::Refresh() {
  const OperateActivityData* d = Data();
  // Until the act's state is there, the page keeps what it shows.
  if (!view_ || !d || !d->Kind<OpAddupChargeAwardKind>().GetAddupChargeAwardData()) return;
  const AddupChargeAwardState& s = *d->Kind<OpAddupChargeAwardKind>().GetAddupChargeAwardData();
  if (auto* t = view_->GetNode<engine::Text>(kMoney))
    t->SetString(FormatText(Language::Text("OperateActivity", "ChargeGiveMyMoney"), s.money));
  // The sort works on a copy, so the model's own order stays. The higher client_rank comes first
  // and ties go by idx: tiers 1, 2, 3 with ranks 0, 2, 2 are shown as 2, 3, 1.
  std::vector<LadderRow> rows = s.awards_info;
  std::stable_sort(rows.begin(), rows.end(), [](const LadderRow& a, const LadderRow& b) {
    if (a.client_rank != b.client_rank) return a.client_rank > b.client_rank;
    return a.idx < b.idx;
  });
  if (list_) list_->SetDataList(rows);
}

void OperActAddupChargeAwardPage::DeleteMe() {
  evt_ = ScopedBinding();
  list_.reset();
  view_ = nullptr;
}

// ---- Addup consume gift ----

void OperateAddupConsumeGiftPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  selected_ = 1;
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ID::ADDUP_CONSUME_GIFT) : nullptr;
  act_desc_ = cfg ? cfg->act_desc : std::string();
  if (auto* amount = view_->GetNode<engine::RichText>(kAmount)) amount->SetAnchorPoint({0.5, 0.5});
  entries_.clear();
  const nlohmann::json* consume = cfg ? operact::Field(cfg->config.get(), "Consume") : nullptr;
  const nlohmann::json* gold = operact::List(consume, "Gold");
  const nlohmann::json* rewards = operact::List(consume, "Rewards");
  // Rewards decides how many tiers there are, and Gold is read at the same 1-based place. Three
  // rewards give entries with index 1, 2 and 3 at vector places 0, 1 and 2; that index is also
  // what a claim sends.
  for (std::size_t k = 1; rewards && k <= rewards->size(); ++k)
    entries_.push_back({operact::IntAt(gold, k), *operact::At(rewards, k), static_cast<int>(k)});
  if (engine::Node* pane = view_->GetNode(kGiftPane)) {
    grid_ = std::make_unique<GridScroll>();
    const engine::Size size = pane->GetContentSize();
    grid_->Create(pane, 0, 0, size.width, size.height, 5, OperactAddupConsumeGiftCell::kW + 10,
                  OperactAddupConsumeGiftCell::kH, MakeRenderFactory<OperactAddupConsumeGiftCell>(), 10);
    // The grid's index is taken as the tier number, so the grid must show entries_ in their own
    // order. Sorting the tiles alone would make a click select another tier.
    grid_->SetSelectCallBack([this](BaseRender*, int index) { OnSelect(index); });
    grid_->SetDataList(entries_);
  }
  if (engine::Node* strip = view_->GetNode(kAwardPane)) {
    // The award cells are made once and hidden; OnSelect fills and shows as many as the chosen
    // tier needs.
    for (int i = 0; i < kAwardCells; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("consume_award_" + std::to_string(i + 1));
      cell->SetVisible(false);
      strip->AddChild(cell.get(), 10);
      cells_.push_back(cell);
    }
  }
  XUI::AddClickEventListener(view_->GetNode(kClaim), [this](engine::Node*) { OnClaim(); });
  // Unlike the other pages, InitPage does not end with a redraw: the description, amount and
  // selection wait for UpdateData or, except for the description, the first event.
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::ADDUP_CONSUME_GIFT_DATA, [this] { OnDataChange(); }));
}

void OperateAddupConsumeGiftPage::UpdateData(const nlohmann::json& /*param_t*/) {
  Rich(view_, kDesc, FormatText(Language::Text("OperateActivity", "ActInterp"), act_desc_));
  // The selection is settled before the flush, because FlushView hands selected_ to the grid.
  SelectRule();
  FlushView();
}

void OperateAddupConsumeGiftPage::OnDataChange() {
  SelectRule();
  FlushView();
}

// Picks the lowest tier that is not claimed (state 2), whether or not it can be claimed yet:
// states 2, 0, 1 select tier 2. It runs on each flush and data event, so it replaces the player's
// own pick while an unclaimed tier remains. Without a model the first tier is taken.
void OperateAddupConsumeGiftPage::SelectRule() {
  const OperateActivityData* d = Data();
  for (const ConsumeGiftEntry& e : entries_)
    if (!d || d->Kind<OpAddupConsumeGiftKind>().GetConsumeState(e.index) != 2) {
      selected_ = e.index;
      return;
    }
  // Every tier claimed: the selection stays.
}

void OperateAddupConsumeGiftPage::FlushView() {
  if (!view_) return;
  if (grid_) {
    // The entries come from config and do not change with the server's data, so the tiles only
    // refresh their stamps and the grid gets no new list.
    for (BaseRender* cell : grid_->GetAllItems())
      if (auto* tile = dynamic_cast<OperactAddupConsumeGiftCell*>(cell)) tile->FlushStamp();
    grid_->SelectIndex(selected_);
  }
  const OperateActivityData* d = Data();
  Rich(view_, kAmount,
       FormatText(Language::Text("XinQuTeHui", "XieFeiText"),
                  d ? d->Kind<OpAddupConsumeGiftKind>().GetConsumeNum() : std::int64_t{0}));
}

void OperateAddupConsumeGiftPage::OnSelect(int tier) {
  // Tiers count from 1 while entries_ counts from 0. The range check keeps the access below in
  // bounds, also when the config gave no tiers.
  if (tier < 1 || tier > static_cast<int>(entries_.size()) || !view_) return;
  selected_ = tier;
  const ConsumeGiftEntry& e = entries_[static_cast<std::size_t>(tier - 1)];
  const std::vector<ItemDataWrapper> items =
      e.rewards.is_array() ? ItemData::AwardsToItems(ReadAwardRecords(e.rewards, "consume gift awards"))
                           : std::vector<ItemDataWrapper>{};
  // Awards beyond the number of cells are not shown.
  const std::size_t shown = std::min(items.size(), cells_.size());
  engine::Node* strip = view_->GetNode(kAwardPane);
  const double width = strip ? strip->GetContentSize().width : 0;
  const double step = 90;
  // Centres the shown cells in the strip. With a strip 540 wide and 2 awards, x0 is (540 - 180) /
  // 2 = 180, so the cells stand at 180 and 270.
  const double x0 = (width - step * static_cast<double>(shown)) / 2;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < shown);
    if (i >= shown) continue;
    cells_[i]->SetData(items[i]);
    cells_[i]->SetPosition(x0 + step * static_cast<double>(i), 0);
  }
  const OperateActivityData* d = Data();
  // State 1 can be claimed and state 2 is claimed. The button is hidden for 2, live for 1 and grey
  // for the rest, which includes a missing model.
  const int state = d ? d->Kind<OpAddupConsumeGiftKind>().GetConsumeState(tier) : 0;
  if (auto* btn = view_->GetNode<engine::Button>(kClaim)) {
    btn->SetVisible(state != 2);
    btn->SetEnabled(state == 1);
    btn->SetBright(state == 1);
  }
}

// Sends the tier picked last. The button and the stamps stay as they are until the act's data
// event runs OnDataChange.
void OperateAddupConsumeGiftPage::OnClaim() {
  if (OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::ADDUP_CONSUME_GIFT),
                                                    ID::ADDUP_CONSUME_GIFT, selected_);
}

void OperateAddupConsumeGiftPage::DeleteMe() {
  evt_ = ScopedBinding();
  grid_.reset();
  // The cells are children of the window's strip, so dropping the references alone would leave
  // them there, and the next InitPage would add a second set.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  view_ = nullptr;
}

// ---- Week-day daily recharge ----

void WeedkendChargeCell::CreateChild() {
  SetContentSize({kW, kH});
  auto bg = engine::MakeRef<engine::ImageView>();
  bg->SetName("row_bg");
  bg->LoadTexture(ResPath::GetCommon("bg_list_panel"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({kW - 4, kH - 4});
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetPosition({kW / 2, kH / 2});
  AddChild(bg.get(), 0);
  for (int i = 0; i < kCells; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("item_" + std::to_string(i + 1));
    cell->SetScale(0.7);
    cell->SetPosition(130 + 62 * i, 12);
    cell->SetVisible(false);
    AddChild(cell.get(), 99);
    cells_.push_back(cell);
  }
  gold_ = DigitBar(this, "num_gold", ResPath::GetCommonPath("num_100_"), 60, kH / 2 + 14);
  add_ = DigitBar(this, "num_add_value", ResPath::GetCommonPath("num_100_"), 60, kH / 2 - 18);
  // The stamp and the claim button share one spot. OnFlush shows at most one of them, so they
  // never cover each other once the row has data.
  auto stamp = engine::MakeRef<engine::ImageView>();
  stamp->SetName("img_stamp");
  stamp->LoadTexture(ResPath::GetCommon("stamp_47"));
  stamp->SetAnchorPoint({0.5, 0.5});
  stamp->SetPosition({kW - 70, kH / 2});
  AddChild(stamp.get(), 3);
  auto btn = engine::MakeRef<engine::Button>();
  btn->SetName("btn_claim");
  btn->LoadTextures(ResPath::GetCommon("btn_102"));
  btn->SetContentSize({130, 50});
  btn->SetAnchorPoint({0.5, 0.5});
  btn->SetPosition({kW - 70, kH / 2});
  btn->SetTitleText(Language::Text("OperateActivity", "Claim"));
  AddChild(btn.get(), 3);
  XUI::AddClickEventListener(btn.get(), [this](engine::Node*) { OnClaim(); });
}

void WeedkendChargeCell::OnFlush() {
  const WeekendChargeEntry* e = GetDataAs<WeekendChargeEntry>();
  if (!e) return;
  // The name follows the tier's index and not the row's place, since the page sorts its rows by
  // state.
  SetName("daily_charge_row_" + std::to_string(e->index));
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(e->awards);
  // Cells without an award are hidden, so a row that is given another tier does not keep the
  // earlier tier's items. Awards beyond the cells are left out.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < items.size());
    if (i < items.size()) cells_[i]->SetData(items[i]);
  }
  if (gold_) gold_->SetNumber(e->gold);
  // The cast cuts the fraction off: 12.9 is shown as 12.
  if (add_) add_->SetNumber(static_cast<std::int64_t>(e->addValue));
  engine::Node* stamp = GetChildByName("img_stamp");
  auto* btn = dynamic_cast<engine::Button*>(GetChildByName("btn_claim"));
  if (stamp) stamp->SetVisible(e->state == 2);
  if (btn) {
    // A state other than 0, 1 or 2 shows neither the button nor the stamp.
    btn->SetVisible(e->state == 0 || e->state == 1);
    btn->SetEnabled(e->state == 1);
    btn->SetBright(e->state == 1);
  }
}

void WeedkendChargeCell::OnClaim() {
  const WeekendChargeEntry* e = GetDataAs<WeekendChargeEntry>();
  if (!e || !OperateActivityCtrl::Instance) return;
  // The request carries the tier's own index, so it stays right wherever the sort has put the row.
  OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::DAILY_RECHARGE),
                                                  ID::DAILY_RECHARGE, e->index);
}

// Each state has a band of 100 and each tier takes 10 within it: state 1 tier 3 gives 130, state 0
// tier 1 gives 210, state 2 tier 1 gives 310. The bands stay apart up to tier 10; from tier 11 on,
// keys reach into the next band.
int DailyChargePage::SortKey(int state, int index) {
  const int base = state == 1 ? 100 : state == 0 ? 200 : state == 2 ? 300 : 400;
  return base + 10 * index;
}

void DailyChargePage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  // The grid is kept when InitPage runs again before DeleteMe; the binding is made anew each time.
  if (!grid_)
    if (engine::Node* pane = view_->GetNode(kListPane)) {
      grid_ = std::make_unique<GridScroll>();
      const engine::Size size = pane->GetContentSize();
      grid_->Create(pane, 0, 0, size.width, size.height, 1, WeedkendChargeCell::kW, WeedkendChargeCell::kH + 4,
                    MakeRenderFactory<WeedkendChargeCell>(), 10);
    }
  if (auto* amount = view_->GetNode<engine::RichText>(kAmount)) amount->SetAnchorPoint({1, 0.5});
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::DAILY_CHARGE_DATA_CHANGE, [this] { Refresh(); }));
  Refresh();
}

void DailyChargePage::UpdateData(const nlohmann::json& /*param_t*/) { Rich(view_, kDesc, ActDesc(ID::DAILY_RECHARGE)); }

void DailyChargePage::Refresh() {
  const OperateActivityData* d = Data();
  if (!view_ || !d || !d->Kind<OpDailyChargeKind>().GetDailyChargeData()) return;
  const DailyChargeState& s = *d->Kind<OpDailyChargeKind>().GetDailyChargeData();
  std::vector<WeekendChargeEntry> rows;
  // target_money decides the number of rows, and the other lists may be shorter. With three
  // amounts and two states, the third row gets state 0; a missing award list stays empty and a
  // missing extra value stays 0.
  for (std::size_t i = 0; i < s.target_money.size(); ++i) {
    WeekendChargeEntry e;
    e.gold = s.target_money[i];
    if (i < s.awards.size()) e.awards = s.awards[i];
    e.state = i < s.state_t.size() ? s.state_t[i] : 0;
    if (i < s.addValue.size()) e.addValue = s.addValue[i];
    e.index = static_cast<int>(i) + 1;
    e.myMoney = s.count;
    e.sort_key = SortKey(e.state, e.index);
    rows.push_back(std::move(e));
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const WeekendChargeEntry& a, const WeekendChargeEntry& b) { return a.sort_key < b.sort_key; });
  if (grid_) {
    grid_->SetDataList(rows);
    // Each refresh scrolls back to the top, where the sort has put the claimable tiers.
    grid_->JumpToTop();
  }
  // The finish picture goes by an empty ladder. Claimed tiers still count as rows, so they keep it
  // hidden.
  if (engine::Node* finish = view_->GetNode(kFinish)) finish->SetVisible(rows.empty());
  Rich(view_, kAmount, FormatText(kAmountText, s.count));
}

void DailyChargePage::DeleteMe() {
  evt_ = ScopedBinding();
  grid_.reset();
  view_ = nullptr;
}

// ---- The pages no window places ----

void OperateLadderTimedPage::InitPage(XuiBaseView* view) {
  // Only a page whose GuardsInit() is true ignores a second InitPage; the others build the list,
  // the binding and the timer again for the window they are given.
  if (!view || (GuardsInit() && view_)) return;
  view_ = view;
  list_ = ListOver(*view_, Pane(), NodeName("ph_ladder_list"), Rows(),
                   Horizontal() ? ListView::Direction::Horizontal : ListView::Direction::Vertical);
  // The hook runs after the list is built and before Refresh, because OnRefresh may write to the
  // number bars that OnInit makes.
  OnInit();
  evt_ = ScopedBinding(GlobalEventSystem::Bind(Event(), [this] { Refresh(); }));
  // The timer must be set before Refresh. Refresh ends in FlushTime, which cancels it when the act
  // has no time left; set afterwards, it would start for an act that is already over.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  Refresh();
}

// An empty time string clears the line and stops the timer. Later refreshes still write the time,
// but only InitPage starts the timer again.
void OperateLadderTimedPage::FlushTime() {
  OperateActivityData* d = Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ActId()) : std::string();
  if (view_)
    if (auto* t = view_->GetNode<engine::Text>(NodeName("txt_ladder_time"))) t->SetString(left);
  if (left.empty()) timer_.Cancel();
}

void OperateLadderTimedPage::Refresh() {
  if (!view_) return;
  if (list_) list_->SetDataList(Tiers());
  OnRefresh();
  FlushTime();
}

void OperateLadderTimedPage::UpdateData(const nlohmann::json& /*param_t*/) { OnUpdate(); }

void OperateLadderTimedPage::DeleteMe() {
  // Subclasses let go of their widgets first, while view_ and the list are still there.
  OnRelease();
  evt_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

// Day-number recharge.
int DayNumChargePage::ActId() const { return ID::DAY_NUM_CHARGE; }
EventId<> DayNumChargePage::Event() const { return E::DAY_NUM_RECHARGE_DATA_CHANGE; }
RenderFactory DayNumChargePage::Rows() const { return MakeRenderFactory<OperateDayNumChargeRender>(); }
std::vector<std::any> DayNumChargePage::Tiers() const {
  // With no data the list is emptied, where the day-number spend page would keep its old rows.
  return Data() ? AsRows(Data()->Kind<OpMoneyLadderKind>().GetDayNumRechargeData()) : std::vector<std::any>{};
}
void DayNumChargePage::OnInit() {
  cond_ = DigitBar(view_->GetNode(Pane()), "num_day_charge_cond", ResPath::GetFightRoot("y_"), 295, 380);
}
void DayNumChargePage::OnRelease() { Drop(cond_); }
void DayNumChargePage::OnRefresh() {
  const OperateActivityData* d = Data();
  Rich(view_, NodeName("rich_ladder_amount"),
       FormatText(Language::Get("OperateActivity", "DayNumTexts", 4).value_or("DayNumTexts"),
                  d ? d->Kind<OpMoneyLadderKind>().GetDayRechargeNum() : 0),
       true);
}
void DayNumChargePage::OnUpdate() {
  const OperateActivityData* d = Data();
  // The condition is written on a flush and not in OnRefresh, so a data event alone does not
  // change it. Without a model the kind's constant is shown.
  if (cond_)
    cond_->SetNumber(d ? d->Kind<OpMoneyLadderKind>().GetDayNumRechargeCntCond()
                       : OpMoneyLadderKind::kDayNumRechargeCntCond);
}

// New repeat charge.
int OperateActNewRepeatChargePage::ActId() const { return ID::NEW_REPEAT_CHARGE; }
EventId<> OperateActNewRepeatChargePage::Event() const { return E::NEW_REPEAT_CHARGE_DATA; }
RenderFactory OperateActNewRepeatChargePage::Rows() const {
  return MakeRenderFactory<OperateActNewRepeatChargeRender>();
}
std::vector<std::any> OperateActNewRepeatChargePage::Tiers() const {
  return Data() ? AsRows(Data()->Kind<OpNewRepeatChargeKind>().GetNewRepeatChargeAwards()) : std::vector<std::any>{};
}
void OperateActNewRepeatChargePage::OnInit() {
  engine::Node* pane = view_->GetNode(Pane());
  const NewRepeatCounts c = Data() ? Data()->Kind<OpNewRepeatChargeKind>().GetNewRepeatChargeData() : NewRepeatCounts{};
  need_ = DigitBar(pane, "num_need_money", ResPath::GetCommonPath("num_100_"), 150, 440);
  left_ = DigitBar(pane, "num_chances_left", ResPath::GetCommonPath("num_100_"), 440, 440);
  // The needed money is written only here. The count left is a first value: the Refresh that ends
  // InitPage works it out again from max_cnt and own_cnt.
  if (need_) need_->SetNumber(c.need_money);
  if (left_) left_->SetNumber(c.max_cnt);
}
void OperateActNewRepeatChargePage::OnRelease() {
  Drop(need_);
  Drop(left_);
}
void OperateActNewRepeatChargePage::OnRefresh() {
  const NewRepeatCounts c = Data() ? Data()->Kind<OpNewRepeatChargeKind>().GetNewRepeatChargeData() : NewRepeatCounts{};
  Rich(view_, NodeName("rich_ladder_amount"),
       FormatText(Language::Get("OperateActivity", "NewRepeatChargeTxts", 1).value_or("NewRepeatChargeTxts"),
                  c.own_cnt));
  Rich(view_, NodeName("rich_ladder_used"),
       FormatText(Language::Get("OperateActivity", "NewRepeatChargeTxts", 2).value_or("NewRepeatChargeTxts"),
                  c.used_cnt));
  // Anchored at its right end, so a longer text grows to the left.
  if (auto* used = view_->GetNode<engine::RichText>(NodeName("rich_ladder_used"))) used->SetAnchorPoint({1, 0.5});
  if (left_) left_->SetNumber(CountLeft(c.max_cnt, c.own_cnt));
}

namespace {
// The go-recharge button: the window closes and the recharge shop opens.
void BindRecharge(XuiBaseView* view, const std::string& name) {
  if (!view) return;
  // The handler keeps the plain window pointer, so it belongs only on a node of that same window.
  XUI::AddClickEventListener(view->GetNode(name), [view](engine::Node*) {
    view->Close();
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  });
}
}  // namespace

int OperateActAccumuChargePage::ActId() const { return ID::ACCUMULATE_RECHARGE; }
EventId<> OperateActAccumuChargePage::Event() const { return E::TIME_LIMITED_HEAP_RECHARGE_CHANGE; }
RenderFactory OperateActAccumuChargePage::Rows() const { return MakeRenderFactory<OperateActAccumuChargeRender>(); }
// This page and the spend page below add only the recharge button; their tiers and time line come
// from the base's Refresh.
std::vector<std::any> OperateActAccumuChargePage::Tiers() const {
  return Data() ? AsRows(Data()->Kind<OpMoneyLadderKind>().GetRechargeData()) : std::vector<std::any>{};
}
void OperateActAccumuChargePage::OnInit() { BindRecharge(view_, NodeName("btn_ladder_recharge")); }

int OperateActAccumuSpendPage::ActId() const { return ID::ACCUMULATE_SPEND; }
EventId<> OperateActAccumuSpendPage::Event() const { return E::TIME_LIMITED_HEAP_CONSUME_CHANGE; }
RenderFactory OperateActAccumuSpendPage::Rows() const { return MakeRenderFactory<OperateAccumuSpendRender>(); }
std::vector<std::any> OperateActAccumuSpendPage::Tiers() const {
  return Data() ? AsRows(Data()->Kind<OpMoneyLadderKind>().GetConsumeData()) : std::vector<std::any>{};
}
void OperateActAccumuSpendPage::OnInit() { BindRecharge(view_, NodeName("btn_ladder_recharge")); }

int OperateActDailyChargePage::ActId() const { return ID::DAILY_CHARGE; }
EventId<> OperateActDailyChargePage::Event() const { return E::DAILY_ACCU_CHARGE_CHANGE; }
RenderFactory OperateActDailyChargePage::Rows() const { return MakeRenderFactory<OperateActDailyAccuChargeRender>(); }
std::vector<std::any> OperateActDailyChargePage::Tiers() const {
  return Data() ? AsRows(Data()->Kind<OpMoneyLadderKind>().GetDailyRechargeData()) : std::vector<std::any>{};
}
// The day's total is drawn beside the tiers on each refresh and reads 0 without a model.
void OperateActDailyChargePage::OnRefresh() {
  if (auto* t = view_->GetNode<engine::Text>(NodeName("txt_ladder_amount")))
    t->SetString(std::to_string(Data() ? Data()->Kind<OpMoneyLadderKind>().GetDailyRechargeMoney() : 0));
}

int OperateActDailyConsumePage::ActId() const { return ID::DAILY_SPEND; }
EventId<> OperateActDailyConsumePage::Event() const { return E::DAILY_CONSUME_CHANGE; }
RenderFactory OperateActDailyConsumePage::Rows() const { return MakeRenderFactory<OperateDailySpendRender>(); }
// The counterpart of the daily charge page: the rows and the total come from the same kind, but
// from its spending side.
std::vector<std::any> OperateActDailyConsumePage::Tiers() const {
  return Data() ? AsRows(Data()->Kind<OpMoneyLadderKind>().GetDailyConsumeData()) : std::vector<std::any>{};
}
void OperateActDailyConsumePage::OnRefresh() {
  if (auto* t = view_->GetNode<engine::Text>(NodeName("txt_ladder_amount")))
    t->SetString(std::to_string(Data() ? Data()->Kind<OpMoneyLadderKind>().GetDailyConsumeMoney() : 0));
}
