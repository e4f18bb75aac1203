/*
 * Runs two login reward pages that read the shared activity data and redraw when their own event
 * arrives. On the continuous page a data change refills the day strip, ChooseDay picks a day, and
 * a short timer selects it. That selection, like a tap on a day, goes through the strip's callback
 * to SelectRewardList, which fills both award rows and sets selected_, the day a later fetch click
 * sends. The add-up page is simpler: its event copies the tiers, sorts them and fills one list.
 * Both pages start InitPage with DeleteMe, so they can be initialised repeatedly.
 */
#include "game/back_stage_activity/back_stage_login_pages.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/addup_login_kind.h"
#include "game/back_stage_activity/kinds/continuous_login_kind.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/obj_attr.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/continuous_login_awar_cell.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace S = SEVEN_DAYS_LOGIN_FETCH_STATE;

// Without role data the grade is 0, so any condition above 0 counts as unmet.
std::int64_t Vip() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0; }

// A null view or a missing label is skipped silently.
void Text(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (auto* t = view ? view->GetNode<engine::Text>(name) : nullptr) t->SetString(text);
}
}  // namespace

// ---- Continuous login ----

BackStageContinuousLoginPage::~BackStageContinuousLoginPage() { DeleteMe(); }

// With normal awards fetched on days 1 and 2 and nothing claimable, chosen moves from 1 to 2 and 2
// is returned. An extra award that needs grade 3 does not stop the walk at grade 2, though its day
// can still be chosen as the last fetched one. Only the normal award's state counts as fetched
// here, and an empty list gives 1.
int BackStageContinuousLoginPage::ChooseDay(const std::vector<BsLoginDayRec>& days, std::int64_t vip) {
  int chosen = 1;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const BsLoginDayRec& d = days[i];
    if (d.state_1 == S::CAN || (d.state_2 == S::CAN && d.vip_cond.value_or(0) <= vip)) return static_cast<int>(i) + 1;
    if (d.state_1 == S::FETCHED) chosen = static_cast<int>(i) + 1;
  }
  return chosen;
}

// Fills the day strip but schedules no selection. That starts in OnSevenDaysInfoChange, reached
// from the data event or from UpdateData.
void BackStageContinuousLoginPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  // The numbers 1 and 2 are the award kinds, normal and extra, which OnFetchClick passes on with
  // the request.
  XUI::AddClickEventListener(view_->GetNode("btn_fetch_gift_norm"), [this](engine::Node*) { OnFetchClick(1); });
  XUI::AddClickEventListener(view_->GetNode("btn_fetch_gift_extr"), [this](engine::Node*) { OnFetchClick(2); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::CONTINUOUS_LOGIN_DATA, [this] { OnSevenDaysInfoChange(); }));
  // Runs for the page's life, writing the empty text too.
  time_.Start(view_, ID::CONTINUOUS_LOGIN, "continuous_login_rest_time_1", RemainTimeTimer::Mode::WriteEvery);
  CreateEveryDayReward();
}

// Needs view_ to be set, as InitPage ensures. Without the layout no list is made, and the other
// methods check each list before using it.
void BackStageContinuousLoginPage::CreateEveryDayReward() {
  engine::Node* layout = view_->GetNode("layout_continuous_login");
  if (!layout) return;
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_conti_day_list")) {
    days_ = std::make_unique<ListView>();
    days_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageSprinFestiLoginAwardRender>(),
                  ListView::Direction::Horizontal, 100);
    if (days_->GetView()) days_->GetView()->SetName("ph_conti_day_list_list");
    // Every fill starts at the first day; the delayed selection then moves the strip on.
    days_->SetJumpDirection(ListView::JumpEnd::Top);
    // Links the strip to the award rows: both the delayed SelectIndex and a player's choice arrive
    // here. It is set before the strip is filled.
    days_->SetSelectCallBack([this](BaseRender* cell, int index) { SelectRewardList(cell, index); });
    const BackStageActivityData* d = bs_row::Data();
    if (d && d->Kind<BsContinuousLoginKind>().GetContinuousLoginBaseInfo())
      days_->SetDataList(*d->Kind<BsContinuousLoginKind>().GetContinuousLoginBaseInfo());
  }
  // If the placeholder is missing, cell_w_ keeps the value it had, 80 at first.
  if (const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_cn_cell_1")) cell_w_ = cell->w;
  const std::optional<XuiPlaceholder> row = view_->GetPlaceholder("ph_conti_award_list_1");
  // Spreads five cells over the row's width with four gaps. A row 440 wide with cells of 80 gives
  // (440 - 400) / 4 = 10.
  spacing_ = row ? (row->w - kRowCells * cell_w_) / (kRowCells - 1) : 0;
  // Returns null when the placeholder is missing, so either award row can be absent on its own.
  auto make = [&](std::string_view name) -> std::unique_ptr<ListView> {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(name);
    if (!ph) return nullptr;
    auto list = std::make_unique<ListView>();
    list->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<ContinuousLoginAwarCell>(),
                 ListView::Direction::Horizontal, 5);
    list->SetItemsInterval(std::max(0.0, spacing_));
    if (list->GetView()) list->GetView()->SetName(std::string(name) + "_list");
    return list;
  };
  normal_ = make("ph_conti_award_list_1");
  extra_ = make("ph_conti_award_list_2");
}

void BackStageContinuousLoginPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  OnSevenDaysInfoChange();
  time_.Flush();
}

// Missing data gives an empty vector, which clears the strip and makes ChooseDay return 1.
void BackStageContinuousLoginPage::OnSevenDaysInfoChange() {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  std::vector<BsLoginDayRec> days;
  if (d && d->Kind<BsContinuousLoginKind>().GetContinuousLoginBaseInfo())
    days = *d->Kind<BsContinuousLoginKind>().GetContinuousLoginBaseInfo();
  if (days_) days_->SetDataList(days);
  const int day = ChooseDay(days, Vip());
  // Runs once, after kSelectDelay, because the fill above has just sent the strip back to its
  // first day.
  select_delay_ = TimerHandle(GlobalTimerQuest::AddTimesTimer(
      [this, day] {
        if (days_) days_->SelectIndex(day);
      },
      kSelectDelay, 1));
}

// With a row 440 wide, cells of 80 and gaps of 10, three awards use 3 * 80 + 2 * 10 = 260, so the
// list starts 180 to the right of ph.x. Five or more start at ph.x. The max keeps an empty row
// from counting a negative number of gaps.
void BackStageContinuousLoginPage::PlaceRow(ListView* list, const XuiPlaceholder& ph, std::size_t n) const {
  if (!list || !list->GetView()) return;
  const double k = static_cast<double>(n);
  const double used = k * cell_w_ + std::max(0.0, k - 1) * spacing_;
  // Fewer than five awards stand at the right of their row.
  list->GetView()->SetPosition(n < kRowCells ? ph.x + ph.w - used : ph.x, ph.y);
}

// The index counts from 1 and is the same number used to look up the awards and to send a fetch.
void BackStageContinuousLoginPage::SelectRewardList(BaseRender* cell, int index) {
  // A day chosen by the player before the delay ends drops the waiting automatic choice, which
  // would otherwise replace it.
  select_delay_.Cancel();
  if (!view_ || !cell) return;
  const BsLoginDayRec* rec = cell->GetDataAs<BsLoginDayRec>();
  if (!rec) return;
  // Copied because the list calls below might disturb the cell that holds the record, and its
  // fields are still read after them.
  const BsLoginDayRec day = *rec;
  selected_ = index;
  const BackStageActivityData* d = bs_row::Data();
  // The extra awards are looked up only when the normal ones exist. If just the extra ones are
  // missing, an empty list clears that row.
  if (const auto normal = d ? d->Kind<BsContinuousLoginKind>().GetContinuousLoginRewardData(index, 1) : std::nullopt) {
    const auto extra = d->Kind<BsContinuousLoginKind>().GetContinuousLoginRewardData(index, 2);
    const std::vector<BsLoginAwardItem> none;
    const std::vector<BsLoginAwardItem>& ex = extra ? *extra : none;
    if (const auto ph = view_->GetPlaceholder("ph_conti_award_list_1"); ph && normal_) {
      // The row is placed by its number of awards before it is filled, since a short row starts
      // further right.
      PlaceRow(normal_.get(), *ph, normal->size());
      normal_->SetDataList(*normal);
    }
    if (const auto ph = view_->GetPlaceholder("ph_conti_award_list_2"); ph && extra_) {
      PlaceRow(extra_.get(), *ph, ex.size());
      extra_->SetDataList(ex);
    }
  }
  if (days_) days_->SetSelectItemToLeft(index);
  SetDayNumber(day.day);
  // Grey means that the award cannot be claimed now. The extra button also needs the VIP grade:
  // with a condition of 3 and grade 2 it is grey even when state_2 is CAN.
  XUI::SetLayoutImgsGrey(view_->GetNode("btn_fetch_gift_norm"), day.state_1 != S::CAN);
  XUI::SetLayoutImgsGrey(view_->GetNode("btn_fetch_gift_extr"),
                         Vip() < day.vip_cond.value_or(0) || day.state_2 != S::CAN);
  Text(view_, "txt_continuous_cost_money", "");
  Text(view_, "txt_continuous_extr_cond", FormatText(bs_row::Lang("VipCond"), day.vip_cond.value_or(0)));
}

// Builds the number bar on first use and only changes its digits afterwards. The caller must have
// checked view_. If the layout or placeholder is missing, nothing is kept and the next selection
// tries again.
void BackStageContinuousLoginPage::SetDayNumber(int day) {
  if (!day_num_) {
    engine::Node* layout = view_->GetNode("layout_continuous_login");
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_continuous_day_num");
    if (!layout || !ph) return;
    day_num_ = NumberBar::Create();
    day_num_->SetName("continuous_day_num");
    day_num_->SetRootPathEx(DigitPrefix(ResPath::GetWelfare("dayNum_")));
    day_num_->SetGravity(NumberBarGravity::Center);
    day_num_->SetSpace(-5);
    // The centre of the placeholder goes with the centre gravity, so numbers of one or two digits
    // both sit in the middle.
    day_num_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    layout->AddChild(day_num_.get(), 100);
  }
  day_num_->SetNumber(day);
}

void BackStageContinuousLoginPage::OnFetchClick(int kind) {
  // The server judges the day's states; nothing before a selection or while the act is closed.
  if (selected_ < 1) return;
  const BackStageActivityData* d = bs_row::Data();
  const std::optional<int> cmd = d ? d->GetOneOpenActCmdID(ID::CONTINUOUS_LOGIN) : std::nullopt;
  if (!cmd) return;
  bs_row::Ctrl()->ReqBackStageActOpr(*cmd, ID::CONTINUOUS_LOGIN, selected_, kind);
}

// The number bar is a child of the view's layout, so it is detached before the reference is
// dropped. Setting selected_ to 0 blocks fetch requests until a day is selected again.
void BackStageContinuousLoginPage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  select_delay_.Cancel();
  if (day_num_) day_num_->RemoveFromParent();
  day_num_ = nullptr;
  days_.reset();
  normal_.reset();
  extra_.reset();
  selected_ = 0;
  view_ = nullptr;
}

// ---- Add-up login ----

BackStageActAddupLoginPage::~BackStageActAddupLoginPage() { DeleteMe(); }

void BackStageActAddupLoginPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_addup_login");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_list_addup_login"); ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageActAddupLoginRender>(),
                  ListView::Direction::Vertical, 20);
    list_->SetItemsInterval(15);
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView()) list_->GetView()->SetName("ph_list_addup_login_list");
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::ADDUP_LOGIN_DATA_CHANGE, [this] { OnAddupLoginEvent(); }));
  // Must come before OnAddupLoginEvent, which flushes the timer.
  time_.Start(view_, ID::ADDUP_LOGIN, "txt_addup_login_time");
  OnAddupLoginEvent();
}

// Copies only the values out of the keyed data, because the display order comes from
// SortedByTierOrder and not from the keys. Without data the list is emptied.
void BackStageActAddupLoginPage::OnAddupLoginEvent() {
  if (!view_) return;
  time_.Flush();
  std::vector<BsTierRec> tiers;
  const BackStageActivityData* d = bs_row::Data();
  if (d && d->Kind<BsAddupLoginKind>().GetAddupLoginData())
    for (const auto& [k, t] : *d->Kind<BsAddupLoginKind>().GetAddupLoginData()) tiers.push_back(t);
  if (list_) list_->SetDataList(SortedByTierOrder(std::move(tiers)));
}

// Nothing to do here: the list is filled by InitPage and by the change event.
void BackStageActAddupLoginPage::UpdateData(const nlohmann::json& /*param_t*/) {}

void BackStageActAddupLoginPage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  list_.reset();
  view_ = nullptr;
}
