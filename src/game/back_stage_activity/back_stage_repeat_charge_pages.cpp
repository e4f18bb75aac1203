/*
 * Runs two recharge pages that share the digit-bar helpers but read different data. Each InitPage
 * first tears down the old state, then builds the widgets, binds its data event, starts the
 * countdown and calls Refresh for the first values; later events lead back to Refresh.
 * RepeatChargePage works on either activity framework through src_ and ReadState, while the new
 * repeat charge page reads the back-stage model alone. DeleteMe drops the event binding before the
 * widgets, and a null view_ marks a page that is not set up.
 */
#include "game/back_stage_activity/back_stage_repeat_charge_pages.h"

#include <string>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/new_repeat_charge_kind.h"
#include "game/back_stage_activity/kinds/repeat_charge_kind.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/kinds/repeat_charge_kind.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace OE = OperateActivityEventType;

// A centred digit bar at a placeholder of the window, under the layout.
engine::RefPtr<NumberBar> BarAt(XuiBaseView& view, engine::Node* layout, std::string_view ph, std::string prefix,
                                double space, int z, std::optional<int> tag) {
  // Returns null without the placeholder or the layout, so every use of a bar is guarded. The node
  // is named after its placeholder with "_bar" appended.
  const std::optional<XuiPlaceholder> p = view.GetPlaceholder(ph);
  if (!p || !layout) return nullptr;
  auto bar = NumberBar::Create();
  bar->SetName(std::string(ph) + "_bar");
  bar->SetRootPath(std::move(prefix));
  bar->SetGravity(NumberBarGravity::Center);
  bar->SetSpace(space);
  bar->SetPosition(p->x + p->w / 2, p->y + p->h / 2);
  layout->AddChild(bar.get(), z);
  if (tag) bar->SetTag(*tag);
  return bar;
}

// Takes the reference itself, so the caller's member is null afterwards and a second call does
// nothing.
void Remove(engine::RefPtr<NumberBar>& bar) {
  if (bar) bar->RemoveFromParent();
  bar = nullptr;
}

}  // namespace

// ---- Repeat charge ----

void RepeatChargePage::InitPage(XuiBaseView* view) {
  // Makes set-up repeatable: bars and binding of an earlier call are removed before view_ is
  // replaced, so nothing is doubled.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_repeat_charge");
  engine::Node* btn = view_->GetNode("btn_charge_repeat");
  XUI::RichTextSetHAlignment(view_->GetNode("rich_repeat_charge_rest"), engine::Text::HAlign::Center);
  // The award row is placed relative to the charge button, 70 above its position, and moves along
  // if the layout moves the button.
  if (layout && btn) row_.Create(layout, btn->GetPosition().x, btn->GetPosition().y + 70, 100, {.effect = "7"});
  sum_ = BarAt(*view_, layout, "ph_money_num_repeat", ResPath::GetFightRoot("y_"), traits_.sum_space, 300, 300);
  if (sum_ && traits_.sum_scale != 1) sum_->SetScale(traits_.sum_scale);
  rest_ = BarAt(*view_, layout, "ph_money_num_repeat_2",
                traits_.rest_mainui_digits ? ResPath::GetMainuiRoot() + "num_" : ResPath::GetCommonPath("num_100_"),
                traits_.rest_space, 300, 300);
  if (rest_) rest_->SetScale(1.2);
  // The award row shows the configuration present at set-up.
  if (const std::optional<State> s = ReadState(); s && s->awards) row_.SetAwards(*s->awards);
  XUI::AddClickEventListener(btn, [this](engine::Node*) { OnChargeClick(); });
  // Both frameworks' event names are handed over, and src_ stands for the one this page belongs
  // to. The callback captures this, so binding_ must be released with the page.
  binding_ = src_.Bind(E::REPEAT_CHARGE_DATA_CHANGE, OE::REPEAT_CHARGE_DATA, [this] { Refresh(); });
  time_.Start(view_, src_, "text_time_4");
  Refresh();
}

// Gives both frameworks' records one shape. The awards are a pointer into the model, not a copy,
// so a State is meant for immediate use and should not be kept across a data update. No base data
// yet means no State.
std::optional<RepeatChargePage::State> RepeatChargePage::ReadState() const {
  if (src_.IsOperated()) {
    const OperateActivityData* d = ActivitySource::OperatedData();
    if (!d || !d->Kind<OpRepeatChargeKind>().GetRepeatChargeBaseData()) return std::nullopt;
    return State{d->Kind<OpRepeatChargeKind>().GetRepeatChargeBaseData()->gold,
                 &d->Kind<OpRepeatChargeKind>().GetRepeatChargeBaseData()->awards,
                 d->Kind<OpRepeatChargeKind>().GetRepeatChargeRestCount()};
  }
  const BackStageActivityData* d = ActivitySource::BackStageData();
  if (!d || !d->Kind<BsRepeatChargeKind>().GetRepeatChargeBaseData()) return std::nullopt;
  return State{d->Kind<BsRepeatChargeKind>().GetRepeatChargeBaseData()->gold,
               &d->Kind<BsRepeatChargeKind>().GetRepeatChargeBaseData()->awards,
               d->Kind<BsRepeatChargeKind>().GetRepeatChargeRestCount()};
}

// The countdown is flushed before the data check, so the time is updated even when no record has
// arrived. In that case the bars keep their present numbers. The awards are not touched here.
void RepeatChargePage::Refresh() {
  if (!view_) return;
  time_.Flush();
  const std::optional<State> s = ReadState();
  if (!s) return;
  if (sum_) sum_->SetNumber(s->gold);
  if (rest_) rest_->SetNumber(s->rest);
  // Greyed only: the button still leads to the recharge shop.
  XUI::SetLayoutImgsGrey(view_->GetNode("btn_charge_repeat"), s->rest <= 0);
}

// The page's own window is closed before the recharge window opens, and nothing after Close uses
// view_.
void RepeatChargePage::OnChargeClick() {
  if (!view_) return;
  view_->Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

// The binding goes first so that no data event can call Refresh while the widgets are being taken
// down.
void RepeatChargePage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  row_.Delete();
  Remove(sum_);
  Remove(rest_);
  view_ = nullptr;
}

// ---- New repeat charge ----

void BackStageActNewRepeatChargePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_new_repeat_charge");
  const BackStageActivityData* d = bs_row::Data();
  // Without the model a default record stands in, so the page is still built and fills in once an
  // event brings data.
  const BsNewRepeatChargeRec rec =
      d ? d->Kind<BsNewRepeatChargeKind>().GetNewRepeatChargeData() : BsNewRepeatChargeRec{};
  need_ = BarAt(*view_, layout, "ph_new_repeat_c_num_1", ResPath::GetCommonPath("num_100_"), -5, 90, std::nullopt);
  if (need_) need_->SetNumber(rec.need_money);
  left_ = BarAt(*view_, layout, "ph_new_repeat_c_num_2", ResPath::GetCommonPath("num_100_"), -5, 90, std::nullopt);
  // Only a starting number: the Refresh at the end of set-up replaces it with the maximum less the
  // player's own count.
  if (left_) left_->SetNumber(rec.max_cnt);
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_new_repeat_c_list");
  const std::optional<XuiPlaceholder> cell = view_->GetPlaceholder("ph_new_repeat_c_item");
  if (ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageActNewRepeatChargeRender>(),
                  ListView::Direction::Horizontal, 90);
    list_->SetMargin(1);
    // Three choices fill the width.
    const double w = cell ? cell->w : BackStageActNewRepeatChargeRender::kW;
    // Takes the margin of 1 at both ends and three cells off the width and shares the rest out. A
    // width of 560 with cells of 170 gives (560 - 2 - 510) / 3 = 16. Cells too wide for the list
    // would make this negative, so it is held at 0.
    list_->SetItemsInterval(std::max(0.0, (ph->w - 2 - 3 * w) / 3));
    // Every fill starts at the first choice.
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView()) list_->GetView()->SetName("ph_new_repeat_c_list_list");
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::NEW_REPEAT_CHARGE_DATA, [this] { Refresh(); }));
  time_.Start(view_, ID::NEW_REPEAT_CHARGE, "text_new_repeat_c_time");
  Refresh();
  XUI::RichTextSetHAlignment(view_->GetNode("rich_new_repeat_used_cnt"), engine::Text::HAlign::Right);
}

// Reads the whole record again on each event, so it does not matter which of its values changed.
void BackStageActNewRepeatChargePage::Refresh() {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  const BsNewRepeatChargeRec rec =
      d ? d->Kind<BsNewRepeatChargeKind>().GetNewRepeatChargeData() : BsNewRepeatChargeRec{};
  auto rich = [this](std::string_view name, const std::string& text) {
    if (auto* r = view_->GetNode<engine::RichText>(name)) RichTextUtil::ParseRichText(r, text, 22);
  };
  rich("rich_new_repeat_c_cnt", FormatText(bs_row::LangAt("BackStageActivity", "NewRepeatChargeTxts", 1), rec.own_cnt));
  rich("rich_new_repeat_used_cnt",
       FormatText(bs_row::LangAt("BackStageActivity", "NewRepeatChargeTxts", 2), rec.used_cnt));
  // With a maximum of 10 and an own count of 3 the bar shows 7. The cast comes before the
  // subtraction, so it is done in 64 bits.
  if (left_) left_->SetNumber(static_cast<std::int64_t>(rec.max_cnt) - rec.own_cnt);
  time_.Flush();
  // A missing model empties the list instead of leaving old choices on it.
  if (list_)
    list_->SetDataList(d ? d->Kind<BsNewRepeatChargeKind>().GetNewRepeatChargeAwards()
                         : std::vector<BsNewRepeatChargeAward>{});
}

// Bars are detached from the layout one by one because the layout also holds them; the list is
// released through its owning pointer. Clearing view_ last turns any further Refresh into a no-op.
void BackStageActNewRepeatChargePage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  Remove(need_);
  Remove(left_);
  list_.reset();
  view_ = nullptr;
}
