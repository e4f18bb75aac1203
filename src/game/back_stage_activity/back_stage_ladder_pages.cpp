/*
 * Drives four tier-list pages through one shared base class, with everything that differs between
 * them held in a static traits row. InitPage builds the list and binds the row's event, and both
 * InitPage and that event lead to Refresh. Refresh reads the ladder from the shared activity data
 * through the member pointers in the traits, refills the list and starts one delayed scroll to the
 * tier picked by TargetPosition. DeleteMe undoes InitPage and nulls view_, which turns later
 * refreshes and clicks into no-ops.
 */
#include "game/back_stage_activity/back_stage_ladder_pages.h"

#include <string>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/common/placeholder_sized_rows.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using D = BsLadderKind;
}  // namespace

// Values follow the field order of BsLadderPageTraits, so a new field must be added at the same
// place in all four rows. The page keeps a reference to its row, which therefore has to outlive
// it. The empty label and null sum make Refresh skip the total.
const BsLadderPageTraits BackStageActAccumuChargePage::kTraits{ID::ACCUMULATE_RECHARGE,
                                                               &E::TIME_LIMITED_HEAP_RECHARGE_CHANGE,
                                                               &D::GetRechargeData,
                                                               &PlaceholderSizedRows<BackStageActAccumuChargeRender>,
                                                               "scroll_recharge",
                                                               "ph_recharge_item",
                                                               "layout_recharge",
                                                               5,
                                                               false,
                                                               {},
                                                               nullptr,
                                                               "btn_recharge_1",
                                                               ViewName::ChargePlatForm,
                                                               "text_time_3"};

// Unlike the recharge row above, every fill here jumps to the top before the delayed scroll.
const BsLadderPageTraits BackStageActAccumuSpendPage::kTraits{ID::ACCUMULATE_SPEND,
                                                              &E::TIME_LIMITED_HEAP_CONSUME_CHANGE,
                                                              &D::GetConsumeData,
                                                              &PlaceholderSizedRows<BackStageAccumuSpendRender>,
                                                              "ph_item_list",
                                                              "ph_spend_item",
                                                              "layout_consume",
                                                              5,
                                                              true,
                                                              {},
                                                              nullptr,
                                                              "btn_recharge_2",
                                                              ViewName::Shop,
                                                              "text_time_2"};

// These daily rows show a total, so both sum_label and sum are set. The empty button and
// target_view mean that no click handler is added and OnGoClick returns at once.
const BsLadderPageTraits BackStageActDailyAccChargePage::kTraits{
    ID::DAILY_CHARGE,
    &E::DAILY_ACCU_CHARGE_CHANGE,
    &D::GetDailyRechargeData,
    &PlaceholderSizedRows<BackStageActDailyAccuChargeRender>,
    "ph_daily_recharge_item_list",
    "ph_daily_recharge_item",
    "layout_daily_recharge",
    15,
    true,
    "txt_daily_recharge_num",
    &D::GetDailyRechargeMoney,
    {},
    {},
    "text_daily_recharge_time"};

const BsLadderPageTraits BackStageActDailyAccConsumePage::kTraits{ID::DAILY_SPEND,
                                                                  &E::DAILY_CONSUME_CHANGE,
                                                                  &D::GetDailyConsumeData,
                                                                  &PlaceholderSizedRows<BackStageDailySpendRender>,
                                                                  "ph_daily_consume_item_list",
                                                                  "ph_daily_spend_item",
                                                                  "layout_daily_consume",
                                                                  15,
                                                                  true,
                                                                  "txt_daily_consume_num",
                                                                  &D::GetDailyConsumeMoney,
                                                                  {},
                                                                  {},
                                                                  "text_daily_consume_time"};

// The waiting scroll's callback holds this page's pointer, so it is cancelled while list_ still
// exists.
BsLadderPage::~BsLadderPage() {
  scroll_.Cancel();
  time_.Cancel();
}

// Positions count from 1, as the list's selection does. With the second and third of four tiers
// claimable, the loop stops at i = 1 and returns 2. A tier without a state is compared as 0.
int BsLadderPage::TargetPosition(const std::vector<BsLadderTier>* ladder) {
  if (!ladder) return 1;
  for (std::size_t i = 0; i < ladder->size(); ++i)
    if ((*ladder)[i].state.value_or(0) == DAILY_CHARGE_FETCH_ST::CAN) return static_cast<int>(i) + 1;
  return 1;
}

void BsLadderPage::InitPage(XuiBaseView* view) {
  // Clearing first lets the same page be initialised again without keeping the old list, binding
  // or timers.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode(traits_.layout);
  // The list needs both the placeholder and the layout. If either is missing, list_ stays null and
  // the rest of the page still works, since Refresh checks it.
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.list_ph); ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, traits_.cell(view_->GetPlaceholder(traits_.cell_ph)),
                  ListView::Direction::Vertical, 20);
    list_->SetItemsInterval(traits_.spacing);
    // Such a list starts every fill at its first tier; the delayed scroll then moves it on.
    if (traits_.jump_top) list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView()) list_->GetView()->SetName(std::string(traits_.list_ph) + "_list");
  }
  if (!traits_.button.empty())
    XUI::AddClickEventListener(view_->GetNode(traits_.button), [this](engine::Node*) { OnGoClick(); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.event, [this] { Refresh(); }));
  // Started before Refresh, which flushes this timer.
  time_.Start(view_, traits_.act_id, std::string(traits_.time_label));
  // Fills the page now instead of waiting for the first change event.
  Refresh();
}

// The binding goes first so that no event can reach Refresh while the rest is taken down.
void BsLadderPage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  scroll_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void BsLadderPage::Refresh() {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  // The total is written only when the traits give both a getter and a label. The getter is a
  // pointer to member, called on the ladder kind inside the activity data.
  if (d && traits_.sum && !traits_.sum_label.empty())
    if (auto* t = view_->GetNode<engine::Text>(traits_.sum_label))
      t->SetString(std::to_string((d->Kind<BsLadderKind>().*traits_.sum)()));
  time_.Flush();
  // The getter returns a reference, so its address can be kept without copying the ladder. Absent
  // activity data and an absent ladder both end as a null tiers pointer on the next line.
  const std::optional<std::vector<BsLadderTier>>* ladder = d ? &(d->Kind<BsLadderKind>().*traits_.ladder)() : nullptr;
  const std::vector<BsLadderTier>* tiers = ladder && *ladder ? &**ladder : nullptr;
  // A null ladder clears the list, so no rows of an earlier fill remain.
  if (list_) list_->SetDataList(tiers ? *tiers : std::vector<BsLadderTier>{});
  const int target = TargetPosition(tiers);
  // A scroll already waiting keeps the target of the refresh that started it.
  if (scroll_.Active()) return;
  // The target is captured by value. If one refresh picks tier 3 and another picks tier 4 0.1 s
  // later, the rows are refilled twice but the scroll still goes to tier 3.
  scroll_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [this, target] {
        last_scroll_ = target;
        if (list_) list_->SetSelectItemToTop(target);
      },
      kScrollDelay));
}

// Closes the current view before the target opens. Without a ViewManager the view still closes and
// nothing opens.
void BsLadderPage::OnGoClick() {
  if (!view_ || traits_.target_view.empty()) return;
  view_->Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(traits_.target_view);
}
