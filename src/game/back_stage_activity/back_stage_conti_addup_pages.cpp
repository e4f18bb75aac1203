/*
 * Fills two pages that show recharge progress over consecutive days, each hosted in a window it
 * does not own. InitPage finds the nodes, builds the lists, binds the data event and starts the
 * countdown; UpdateData writes the description and asks for data; Refresh draws what has arrived
 * whenever the event fires. A page is live only between InitPage and DeleteMe, and a null view_
 * marks the rest of the time, when updates do nothing. Both pages show their day rows in
 * client-rank order.
 */
#include "game/back_stage_activity/back_stage_conti_addup_pages.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/conti_addup_charge_kind.h"
#include "game/back_stage_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/placeholder_sized_rows.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

constexpr int kZ = 90;

void RichAt(XuiBaseView* view, std::string_view node, const std::string& text, int size,
            COLOR3B colour = COLOR3B::WHITE) {
  // Does nothing when the view is null or the node is absent or not rich text, so callers need not
  // check the layout first.
  if (auto* r = view ? view->GetNode<engine::RichText>(node) : nullptr)
    RichTextUtil::ParseRichText(r, text, size, colour);
}

std::string ActDesc(int act_id) {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  // Empty when the data or the act's configuration is absent, which leaves the description blank.
  return cfg ? cfg->act_desc : std::string();
}

// Opens the recharge window and closes the page's host.
void GoCharge(XuiBaseView* host) {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  if (host) host->Close();
}

// A list over a placeholder of the window (inset by `margin` at its left and right), in `parent`
// at the pages' z-order; every fill starts at its first row.
std::unique_ptr<ListView> ListOver(XuiBaseView& view, engine::Node* parent, const char* ph_name, RenderFactory make,
                                   ListView::Direction dir, double interval, double dy = 0, double margin = 0) {
  const std::optional<XuiPlaceholder> ph = view.GetPlaceholder(ph_name);
  // Returns null when the window lacks the placeholder or the parent. The pages test their list
  // pointers before filling them for this reason.
  if (!ph || !parent) return nullptr;
  auto list = std::make_unique<ListView>();
  list->Create(parent, ph->x, ph->y - dy, ph->w, ph->h, std::move(make), dir, kZ);
  list->SetItemsInterval(interval);
  list->SetMargin(margin);
  list->SetJumpDirection(ListView::JumpEnd::Top);
  // The view is named after its placeholder, so ph_conti_addup_c_list becomes
  // ph_conti_addup_c_list_list.
  if (list->GetView()) list->GetView()->SetName(std::string(ph_name) + "_list");
  return list;
}

}  // namespace

// ---- Continuous add-up charge ----

BackStageActContiAddupChargePage::~BackStageActContiAddupChargePage() { DeleteMe(); }

void BackStageActContiAddupChargePage::InitPage(XuiBaseView* view) {
  // Drops the binding, timer and lists of an earlier InitPage first, so a repeated call leaves
  // nothing attached to the old window.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_conti_addup_charge");
  // The extra cells at 0.8 of the size their placeholder gives.
  const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_conti_addup_c_ex_cell");
  // A placeholder as wide as a standard cell gives 0.8, and one half as wide gives 0.4. A missing
  // placeholder or a zero width falls back to 0.8.
  const double scale = 0.8 * (cell && cell->w > 0 ? cell->w / BaseCell::kSize : 1.0);
  extra_ = ListOver(
      *view_, layout, "ph_conti_addup_c_spec_awar_list",
      [scale] {
        auto c = engine::MakeRef<BackStageGiveGiftAwarRender>();
        c->SetScale(scale);
        return engine::RefPtr<BaseRender>(c);
      },
      ListView::Direction::Horizontal, 3, 8, 1);
  days_ = ListOver(*view_, layout, "ph_conti_addup_c_list",
                   PlaceholderSizedRows<BackStageContiAddupChargeItem>(view_->GetPlaceholder("ph_conti_addup_c_item")),
                   ListView::Direction::Vertical, 2);
  if (engine::Node* n = view_->GetNode("rich_conti_addup_c_money")) n->SetAnchorPoint({0, 0.5});
  // The handler captures this, so the binding must not outlive the page. DeleteMe, which the
  // destructor also calls, drops it.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::CONTINOUS_ADDUP_CHARGE_DATA, [this] { Refresh(); }));
  time_.Start(view_, ID::CONTINUOUS_ADDUP_CHARGE, "lbl_conti_addup_c_rest_time", RemainTimeTimer::Mode::StopAtEmpty,
              RemainTimeTimer::Prefix::FullColon);
  XUI::AddClickEventListener(view_->GetNode("btn_conti_addup_c_sp_awar_get"),
                             [](engine::Node*) { Operate(ID::CONTINUOUS_ADDUP_CHARGE, 1, 2); });
  // view_ is read at the click, not when the handler is bound. After DeleteMe it is null, and
  // GoCharge then closes nothing.
  XUI::AddClickEventListener(view_->GetNode("btn_conti_addup_c_go_charge"), [this](engine::Node*) { GoCharge(view_); });
  // Draws data already held, without waiting for the next event.
  Refresh();
  if (engine::Node* n = view_->GetNode("rich_conti_addup_c_extr_awar_title")) n->SetAnchorPoint({0.5, 0.5});
}

// Fills the description, the extra awards and their title from what is held now. The money, the
// fetch button and the day rows belong to Refresh.
void BackStageActContiAddupChargePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  RichAt(view_, "rich_conti_addup_c_des", ActDesc(ID::CONTINUOUS_ADDUP_CHARGE), 24, COLOR3B::YELLOW);
  const BackStageActivityData* d = Data();
  if (d && d->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData()) {
    const BsContiAddupRec& r = *d->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData();
    if (extra_) extra_->SetDataList(r.extr_awards);
    // A record without a total day count shows 0.
    RichAt(view_, "rich_conti_addup_c_extr_awar_title",
           FormatText(LangAt("BackStageActivity", "ContiAddupChargeTxts", 1), r.total_day.value_or(0)), 20,
           COLOR3B::YELLOW);
  }
  // Asked at every update. When the data event fires, the binding made in InitPage calls Refresh.
  AskData(ID::CONTINUOUS_ADDUP_CHARGE);
  time_.Flush();
}

// Can be called repeatedly, as InitPage and the destructor both do. The event and timer stop
// first, so neither can reach the page while its lists are going.
void BackStageActContiAddupChargePage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  extra_.reset();
  days_.reset();
  view_ = nullptr;
}

void BackStageActContiAddupChargePage::Refresh() {
  const BackStageActivityData* d = Data();
  // Without a record the page keeps what it already shows.
  if (!view_ || !d || !d->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData()) return;
  const BsContiAddupRec& r = *d->Kind<BsContiAddupChargeKind>().GetContinousAddupChargeData();
  // A copy in the record's own order, which the money lookup below depends on. An absent list
  // counts as empty.
  const std::vector<BsContiAddupDayRec> days = r.awar_info.value_or(std::vector<BsContiAddupDayRec>{});
  // A day past the plan's end shows the last day's money.
  std::int64_t money = 0;
  if (!days.empty()) {
    // Turns the day into a 1-based position in the plan. With 5 days, day 3 reads days[2] and day
    // 7 reads days[4], while day 0 gives no position and the money stays 0.
    const std::size_t shown = r.day >= 1 && static_cast<std::size_t>(r.day) <= days.size()
                                  ? static_cast<std::size_t>(r.day)
                                  : (r.day > 0 ? days.size() : 0);
    if (shown >= 1) money = days[shown - 1].money.value_or(0);
  }
  RichAt(view_, "rich_conti_addup_c_money", FormatText(LangAt("BackStageActivity", "DayNumTexts", 4), money), 20);
  if (auto* b = view_->GetNode<engine::Button>("btn_conti_addup_c_sp_awar_get")) {
    // State 0 hides the button and shows the days still missing instead. Any other state shows the
    // button and clears that text, so the two never appear together. State 2 takes title text 2
    // and the other states take text 1.
    b->SetVisible(r.extr_state != 0);
    b->SetTitleText(LangAt("BackStageActivity", "FetchStateTexts", r.extr_state == 2 ? 2 : 1));
  }
  RichAt(view_, "rich_conti_addup_c_extr_awar_less_day",
         r.extr_state == 0 ? FormatText(LangAt("BackStageActivity", "ContiAddupChargeTxts", 4),
                                        d->Kind<BsContiAddupChargeKind>().GetContinousAddupLessDay())
                           : std::string(),
         20);
  // Sorting comes after the money lookup, since that lookup needs position n to mean day n.
  if (days_) days_->SetDataList(SortedByClientRank(days));
}

// ---- New continuous add-up charge (spring window) ----

BackStageActNewContiAddupChargePage::~BackStageActNewContiAddupChargePage() { DeleteMe(); }

// Builds the page in the same order as the other one, but with a single list and no extra awards.
// Each opening starts at plan 1.
void BackStageActNewContiAddupChargePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  plan_ = 1;
  view_ = view;
  if (!view_) return;
  days_ = ListOver(
      *view_, view_->GetNode("layout_conti_addup_charge_new"), "ph_conti_addup_c_list_new",
      PlaceholderSizedRows<NewBackStageContiAddupChargeItem>(view_->GetPlaceholder("ph_conti_addup_c_item_new")),
      ListView::Direction::Vertical, 4);
  // The money text is held at its right edge and the day text at its left edge, so each grows away
  // from its fixed side as the numbers get longer.
  if (engine::Node* n = view_->GetNode("rich_conti_addup_c_money_new")) n->SetAnchorPoint({1, 0.5});
  if (engine::Node* n = view_->GetNode("rich_conti_addup_c_day_new")) n->SetAnchorPoint({0, 0.5});
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::NEW_CONTI_ADDUP_CHARGE_DATA, [this] { Refresh(); }));
  time_.Start(view_, ID::CONTINUOUS_ADDUP_CHARGE_NEW, "lbl_conti_addup_c_rest_time_new");
  // The way to recharging is bound only where the layout offers a button.
  XUI::AddClickEventListener(view_->GetNode("btn_conti_addup_c_go_charge_new"),
                             [this](engine::Node*) { OnGoCharge(); });
  // Shows any data already held. Refresh returns early if there is none.
  Refresh();
}

void BackStageActNewContiAddupChargePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  RichAt(view_, "rich_conti_addup_c_des_new", ActDesc(ID::CONTINUOUS_ADDUP_CHARGE_NEW), 20, COLOR3B::YELLOW);
  AskData(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  time_.Flush();
}

// Resets plan_ along with the rest, so a choice of plan does not carry over to the next opening.
void BackStageActNewContiAddupChargePage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  days_.reset();
  plan_ = 1;
  view_ = nullptr;
}

void BackStageActNewContiAddupChargePage::OnGoCharge() { GoCharge(view_); }

// Draws the money, then the day and rows of the plan selected by plan_. With no data at all it
// returns early and leaves the page unchanged.
void BackStageActNewContiAddupChargePage::Refresh() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !d->Kind<BsNewContiAddupChargeKind>().GetNewContinousAddupChargeData()) return;
  RichAt(view_, "rich_conti_addup_c_money_new",
         FormatText(LangAt("BackStageActivity", "DayNumTexts", 4),
                    d->Kind<BsNewContiAddupChargeKind>().GetNewContinousAddupChargeData()->money),
         20, COLOR3B::YELLOW);
  // Null when the data has no plan under this number. The day then shows 0.
  const BsNewContiPlanRec* plan = d->Kind<BsNewContiAddupChargeKind>().GetNewContinousAddupChargeAwards(plan_);
  RichAt(view_, "rich_conti_addup_c_day_new",
         FormatText(LangAt("BackStageActivity", "DayNumTexts", 9), plan ? plan->day : 0), 20, COLOR3B::YELLOW);
  // An absent plan sets an empty list, which removes rows left from an earlier draw.
  if (days_) days_->SetDataList(plan ? SortedByClientRank(plan->awar_info) : std::vector<BsNewContiDayRec>{});
}
