/*
 * Drives the add-up payback pages for spending and charging and the multi-stage payback page, with
 * traits records naming the nodes, events and getters that differ. On the add-up pages UpdateData
 * fills the stage labels and asks for data, and the bound event writes the money and payback
 * lines. On the multi-stage page InitPage builds the list and fills it at once, the event refills
 * it, and UpdateData writes the description. Both kinds of page ignore a second InitPage until
 * DeleteMe has cleared the view.
 */
#include "game/back_stage_activity/back_stage_payback_pages.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/addup_payback_kind.h"
#include "game/back_stage_activity/kinds/multi_payback_kind.h"
#include "game/common/colours.h"
#include "game/common/language.h"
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
using D = BackStageActivityData;

// A getter of the add-up paybacks; `none` without the model.
template <class T>
T Of(T (BsAddupPaybackKind::*get)() const, T none) {
  // T is deduced from the getter and from the fallback, and both must give the same type; that is
  // why the callers spell out std::int64_t{0} and 0.0.
  const D* d = bs_row::Data();
  return d ? (d->Kind<BsAddupPaybackKind>().*get)() : none;
}

// Fourteen significant digits hide the noise of binary fractions: 0.07 * 100 is slightly above 7
// and still prints as "7", while 15.5 keeps its decimal. Values from 1e14 up would switch to an
// exponent. Infinity and NaN become "0".
std::string Shortest(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14g", v);
  return buf;
}

}  // namespace

// The getters are lambdas without captures, run at each refresh, so the page reads the model as it
// is then. Before the model exists they give 0 or no stages.
const BsAddupPaybackTraits BackStageAddupSpendPaybackPage::kTraits{
    ID::ADDUP_SPEND_PAYBACK,
    &E::ADDUP_SPEND_PAYBACK_DATA,
    "btn_yuanbao_spend_addup",
    ViewName::Shop,
    1,
    "txt_s_stage_title_",
    "txt_s_stage_back_per_",
    "rich_my_addup_spend",
    "SpendGiveMyMoney",
    [] { return Of(&BsAddupPaybackKind::GetAddupSpendPaybackMoney, std::int64_t{0}); },
    "rich_my_s_addup_back_cnt",
    [] { return Of(&BsAddupPaybackKind::GetAddupSpendPaybackCnt, 0.0); },
    [] { return Of(&BsAddupPaybackKind::GetAddupSpendPaybackCfg, std::optional<std::vector<BsPaybackStage>>{}); },
    "addup_spend_pb_rest_time",
};

const BsAddupPaybackTraits SpringBackStageAddupChargePayPage::kTraits{
    ID::ADDUP_CHARGE_PAYBACK,
    &E::ADDUP_RECHARGE_PAYBACK_DATA_CHANGE,
    "btn_yuanbao_charge_addup",
    ViewName::ChargePlatForm,
    0,
    "txt_stage_title_",
    "txt_stage_back_per_",
    "rich_my_addup_charge",
    "ChargeGiveMyMoney",
    [] { return Of(&BsAddupPaybackKind::GetAddupRechargePaybackMoney, std::int64_t{0}); },
    "rich_my_addup_back_cnt",
    [] { return Of(&BsAddupPaybackKind::GetAddupRechargePaybackCnt, 0.0); },
    [] { return Of(&BsAddupPaybackKind::GetAddupRechargePaybackCfg, std::optional<std::vector<BsPaybackStage>>{}); },
    "spring_act_rest_time_4",
};

std::string BsAddupPaybackPage::PercentText(double factor) { return Shortest(factor * 100); }
std::string BsAddupPaybackPage::AmountText(double amount) { return Shortest(amount); }

void BsAddupPaybackPage::InitPage(XuiBaseView* view) {
  // An attached page is left as it is, so the click listener, binding and timer are not set up
  // twice.
  if (view_ || !view) return;
  view_ = view;
  XUI::AddClickEventListener(view_->GetNode(traits_.button), [this](engine::Node*) { OnGoClick(); });
  // The money and payback lines are not written during InitPage; they wait for this event.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.event, [this] { RefreshInfo(); }));
  // The label is written every second, the empty text after the end too, until DeleteMe.
  time_.Start(view_, Source(), std::string(traits_.time_label), ActRemainTimer::Mode::WriteEvery);
}

void BsAddupPaybackPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // Runs before the request, so the stages already known show without waiting for an answer.
  FillStages();
  if (traits_.framework == ActFramework::Operated) {
    Source().AskData();
  } else if (BackStageActivityData* d = bs_row::Data()) {
    // The data is asked for even while the act gives no open instance (cmd 1 then).
    bs_row::Ctrl()->ReqBackStageActData(d->GetOneOpenActCmdID(traits_.act_id).value_or(1), traits_.act_id);
  }
  // Writes the time now instead of at the next tick.
  time_.Flush();
}

void BsAddupPaybackPage::FillStages() {
  const std::optional<std::vector<BsPaybackStage>> stages = traits_.stages();
  // Without a configuration the labels keep the text they had.
  if (!stages) return;
  for (std::size_t i = 0; i < stages->size(); ++i) {
    // Node names count from 1, so the stage at index 0 goes to "txt_s_stage_title_1" on the
    // spending page.
    const std::string n = std::to_string(i + 1);
    auto* title = view_->GetNode<engine::Text>(std::string(traits_.title_prefix) + n);
    // A configuration with more stages than the layout has labels is cut here. With fewer stages,
    // the leftover labels are not touched.
    if (!title) continue;
    title->SetString((*stages)[i].desc);
    // A factor of 0.15 shows as "15%".
    if (auto* per = view_->GetNode<engine::Text>(std::string(traits_.percent_prefix) + n))
      per->SetString(PercentText((*stages)[i].awardFactor) + "%");
  }
}

void BsAddupPaybackPage::RefreshInfo() {
  if (!view_) return;
  const ActivitySource src = Source();
  if (auto* r = view_->GetNode<engine::RichText>(traits_.money_rich))
    RichTextUtil::ParseRichText(r, FormatText(src.Lang(traits_.money_text), traits_.money()), 24);
  if (auto* r = view_->GetNode<engine::RichText>(traits_.payback_rich))
    RichTextUtil::ParseRichText(
        r,
        FormatText(traits_.payback_entry > 0 ? src.LangAt("AddChargePayback", traits_.payback_entry)
                                             : src.Lang("AddChargePayback"),
                   AmountText(traits_.payback())),
        24);
}

void BsAddupPaybackPage::OnGoClick() {
  if (!view_) return;
  // Closing may lead to DeleteMe, which clears view_, so nothing below uses it.
  view_->Close();
  if (!ViewManager::Instance) return;
  if (traits_.target_tab > 0) ViewManager::Instance->Open(traits_.target_view, traits_.target_tab);
  else ViewManager::Instance->Open(traits_.target_view);
}

void BsAddupPaybackPage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  // A null view turns the other methods into no-ops and lets InitPage run again.
  view_ = nullptr;
}

// ---- Multi-stage payback ----

const MultiStagePaybackTraits BackStageActMultiStagePayback::kTraits{
    &E::MULTI_PAYBACK_DATA,
    [] { return MakeRenderFactory<BackStageActMultiStagePaybackRender>(); },
    [](ListView& list) {
      const BackStageActivityData* d = bs_row::Data();
      // Holds a pointer to the model's optional list, so two things can be absent: the model,
      // which gives a null pointer, and the list inside it. Either case fills the view with an
      // empty vector.
      const auto* stages = d ? &d->Kind<BsMultiPaybackKind>().GetMultiPaybackData() : nullptr;
      list.SetDataList(stages && *stages ? **stages : std::vector<BsMultiPaybackStage>{});
    },
    [] {
      const BackStageActivityData* d = bs_row::Data();
      // 3 is what the tip shows until the model exists.
      return d ? d->Kind<BsMultiPaybackKind>().GetMultiPaybackRestAwarCnt() : 3;
    },
};

namespace {
// "剩余时间: ": the shipped words carry their own colon, which the half one replaces.
std::string RemainTimePrefix() {
  std::string text = Language::Text("Common", "RemainTime");
  // Takes off whichever colon the text ends with, by its length in bytes, so "剩余时间：" and "剩余时间:"
  // both end up as "剩余时间: ". A text without a colon just gains one.
  for (std::string_view colon : {"：", ":"})
    if (text.ends_with(colon)) text.resize(text.size() - colon.size());
  return text + ": ";
}
}  // namespace

void MultiStagePaybackPage::InitPage(XuiBaseView* view) {
  if (view_ || !view) return;
  view_ = view;
  engine::Node* layout = view_->GetNode("layout_multi_stage_payback");
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_multi_payback_list");
  // A window without the placeholder or the layout gets no list, and Refresh then updates only the
  // tip.
  if (!list_ && ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, traits_.rows(), ListView::Direction::Vertical, 50);
    list_->SetItemsInterval(15);
    // Every fill starts at the first stage; a claimable stage further down is not scrolled to.
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView()) list_->GetView()->SetName("ph_multi_payback_list_list");
  }
  XUI::AddClickEventListener(view_->GetNode("btn_multi_payback_recharge"), [this](engine::Node*) {
    if (!view_) return;
    view_->Close();
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(*traits_.event, [this] { Refresh(); }));
  // The first fill reads what the model holds now; later ones come from the event bound above.
  Refresh();
  time_.Start(view_, src_, "text_time_multi_payback", ActRemainTimer::Mode::StopAtEmpty,
              traits_.time_prefix ? RemainTimePrefix() : std::string());
}

// Refills the whole list and rewrites the tip with the number of awards left, so both change
// together on one event.
void MultiStagePaybackPage::Refresh() {
  if (!view_) return;
  if (list_) traits_.fill(*list_);
  if (auto* r = view_->GetNode<engine::RichText>("rich_multi_payback_tip"))
    RichTextUtil::ParseRichText(r, FormatText(src_.LangAt("MultiPayback", 3), traits_.rest_count()), 24,
                                COLOR3B::YELLOW);
}

// The description is written only here; the rows and the tip are left to Refresh.
void MultiStagePaybackPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_multi_payback_desc"))
    RichTextUtil::ParseRichText(r, src_.ActDesc(), 24, COLOR3B::YELLOW);
}

void MultiStagePaybackPage::DeleteMe() {
  // The event and timer callbacks are stopped before the list they may fill goes away.
  binding_ = ScopedBinding();
  time_.Cancel();
  list_.reset();
  view_ = nullptr;
}
