/*
 * Runs the recharge and the spending variant of one page, with charge_ choosing the activity id,
 * node names, cell type, event and data of each. InitPage builds the tier list, and for recharge a
 * digit bar, then binds the event, starts the countdown and calls Refresh. Refresh repaints what
 * changes with play, today's sum and the tier rows, while UpdateData sets the digit bar or the
 * activity description. InitPage does not call UpdateData, so those parts wait for the page's
 * owner to call it. DeleteMe returns the page to a state in which InitPage works again.
 */
#include "game/back_stage_activity/back_stage_day_num_pages.h"

#include <initializer_list>
#include <span>
#include <string>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/day_num_kind.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
}  // namespace

int BackStageDayNumChargePage::ActId() const { return charge_ ? ID::DAY_NUM_CHARGE : ID::DAY_NUM_SPEND; }

void BackStageDayNumChargePage::InitPage(XuiBaseView* view) {
  // A second set-up on the same window changes nothing.
  if (view_ || !view) return;
  view_ = view;
  static constexpr const char* kChargeRich[] = {"rich_day_charge_num"};
  static constexpr const char* kSpendRich[] = {"rich_day_num_spend_num", "rich_day_num_spend_des"};
  const std::span<const char* const> centred =
      charge_ ? std::span<const char* const>(kChargeRich) : std::span<const char* const>(kSpendRich);
  for (const char* rich : centred) XUI::RichTextSetHAlignment(view_->GetNode(rich), engine::Text::HAlign::Center);
  engine::Node* layout = view_->GetNode(charge_ ? "layout_day_num_charge" : "layout_day_num_spend");
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(charge_ ? "ph_list_day_num" : "ph_list_day_num_spend");
  if (!list_ && ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(
        layout, ph->x, ph->y, ph->w, ph->h,
        charge_ ? MakeRenderFactory<BackStageDayNumChargeRender>() : MakeRenderFactory<BackStageDayNumSpendRender>(),
        ListView::Direction::Vertical, 20);
    list_->SetItemsInterval(15);
    // Every fill starts at the first tier; a claimable tier further down is not scrolled to.
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView())
      list_->GetView()->SetName(std::string(charge_ ? "ph_list_day_num" : "ph_list_day_num_spend") + "_list");
  }
  // Only the recharge page has this bar. On the spending page target_ stays null, which is why
  // later uses test it.
  if (charge_ && !target_ && layout)
    if (const std::optional<XuiPlaceholder> p = view_->GetPlaceholder("ph_money_num_daynum")) {
      target_ = NumberBar::Create();
      target_->SetName("day_num_target_bar");
      target_->SetRootPath(ResPath::GetCommonPath("num_100_"));
      target_->SetSpace(-3);
      target_->SetGravity(NumberBarGravity::Center);
      target_->SetScale(1.2);
      target_->SetPosition(p->x + p->w / 2, p->y + p->h / 2);
      layout->AddChild(target_.get(), 300);
      target_->SetTag(300);
    }
  // Each variant listens to its own event alone, so a change in spending does not repaint the
  // recharge page.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(charge_ ? E::DAY_NUM_RECHARGE_DATA_CHANGE : E::DAY_NUM_SPEND_CHANGE,
                                                   [this] { Refresh(); }));
  // Refresh flushes this timer, so it is started first.
  time_.Start(view_, ActId(), charge_ ? "text_time_6" : "text_day_num_spend_time");
  Refresh();
}

void BackStageDayNumChargePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  if (charge_) {
    if (target_)
      target_->SetNumber(d ? d->Kind<BsDayNumKind>().GetDayNumRechargeCntCond() : BsDayNumKind::kDayNumRechargeCntCond);
    return;
  }
  // Reached by the spending page only; a missing configuration clears the description instead of
  // leaving an old one.
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::DAY_NUM_SPEND) : nullptr;
  if (auto* r = view_->GetNode<engine::RichText>("rich_day_num_spend_des"))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::GREEN);
}

void BackStageDayNumChargePage::Refresh() {
  if (!view_) return;
  time_.Flush();
  const BackStageActivityData* d = bs_row::Data();
  // Missing data counts as a sum of 0. The rows below then stay empty too, so the list is cleared
  // and old tiers do not linger.
  const std::int64_t today =
      d ? (charge_ ? d->Kind<BsDayNumKind>().GetDayRechargeNum() : d->Kind<BsDayNumKind>().GetDaySpendNum()) : 0;
  if (auto* r = view_->GetNode<engine::RichText>(charge_ ? "rich_day_charge_num" : "rich_day_num_spend_num"))
    RichTextUtil::ParseRichText(
        r, FormatText(bs_row::LangAt("BackStageActivity", "DayNumTexts", charge_ ? 4 : 7), today), 20);
  std::vector<BsTierRec> rows;
  if (d)
    if (const auto& tiers =
            charge_ ? d->Kind<BsDayNumKind>().GetDayNumRechargeData() : d->Kind<BsDayNumKind>().GetDayNumSpendData())
      for (std::size_t i = 0; i < tiers->size(); ++i) {
        const BsDayNumTier& t = (*tiers)[i];
        BsTierRec r;
        // Tiers are numbered from one in data order: the tier at i 0 gets idx 1, the one at i 2
        // gets idx 3.
        r.idx = static_cast<int>(i) + 1;
        r.state = t.state;
        r.day_cond = t.day_cond;
        r.awards = t.awards;
        rows.push_back(std::move(r));
      }
  if (list_) list_->SetDataList(rows);
}

void BackStageDayNumChargePage::DeleteMe() {
  // The event and the timer stop before the list and the bar go, since both work on the page's
  // parts.
  binding_ = ScopedBinding();
  time_.Cancel();
  list_.reset();
  // The layout also holds the bar, so it must be detached as well as released.
  if (target_) target_->RemoveFromParent();
  target_ = nullptr;
  view_ = nullptr;
}
