/*
 * Runs the lucky buy page, whose contents are refreshed along three paths. FlushInfo writes the
 * counts, cost and awards on the data event, FlushTime updates the countdown and the buy button on
 * a repeating timer, and UpdateData lays out the rule text and asks for new data. InitPage creates
 * the nodes these paths write to, and each path copes with nodes that could not be created.
 * DeleteMe detaches them and resets the countdown, so InitPage can run again.
 */
#include "game/back_stage_activity/back_stage_lucky_buy_page.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "engine/list_view.h"
#include "game/activity/activity_data.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/lucky_buy_kind.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

void Text(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (auto* t = view ? view->GetNode<engine::Text>(name) : nullptr) t->SetString(text);
}
}  // namespace

BackStageLuckyBuyPage::~BackStageLuckyBuyPage() { DeleteMe(); }

// Turns each "##" into a line break. For "a##b##c" the first match is at 1, the text becomes
// "a\nb##c", and the search goes on from 2, just after the new break. A single "#" is left alone,
// and "####" gives two breaks.
std::string BackStageLuckyBuyPage::RuleText(std::string desc) {
  for (std::size_t at = desc.find("##"); at != std::string::npos; at = desc.find("##", at + 1))
    desc.replace(at, 2, "\n");
  return desc;
}

void BackStageLuckyBuyPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_lucky_buy");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_lucky_buy_awards_container"); ph && layout) {
    AwardRow::Style style;
    style.effect = std::to_string(kPoolEffect);
    pool_.Create(layout, ph->x + ph->w / 2, ph->y, 100, style);
    if (pool_.Container()) pool_.Container()->SetName("lucky_buy_pool");
  }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_lucky_buy_special_cell"); ph && layout) {
    special_ = engine::MakeRef<BaseCell>();
    special_->Build();
    special_->SetName("lucky_buy_special_cell");
    special_->SetPosition(ph->x, ph->y);
    HandleRenderUnit::CreateEffect(std::to_string(kSpecialEffect), special_.get(), 201);
    layout->AddChild(special_.get(), 100);
  }
  // Creates the rule text empty; UpdateData fills and places it.
  if (auto* sv = view_->GetNode<engine::ScrollView>("rich_lucky_buy_rule")) {
    rule_ = engine::RichText::Create();
    rule_->SetName("lucky_buy_rule_text");
    rule_->SetWrapWidth(kRuleWidth);
    // Anchored at the middle of its top edge, which is why UpdateData positions it by its top.
    rule_->SetAnchorPoint({0.5, 1});
    sv->AddToContainer(rule_, 100);
  }
  XUI::AddClickEventListener(view_->GetNode("btn_lucky_buy"), [this](engine::Node*) { OnLuckyBuyClick(); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::LUCKY_BUY_DATA, [this] { FlushInfo(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  FlushInfo();
}

void BackStageLuckyBuyPage::FlushTime() {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  const int award_time = d ? d->Kind<BsLuckyBuyKind>().GetLuckyBuyAwarOpenTime() : 0;
  // Done before the timer_done_ check, so a call from UpdateData still refreshes the button after
  // the countdown has stopped.
  XUI::SetButtonEnabled(view_->GetNode("btn_lucky_buy"), CanBuy(ActivityData::GetNowShortTime(), award_time));
  if (timer_done_) return;
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::LUCKY_BUY).first : std::string();
  if (left.empty()) {
    // Ended for good: the label keeps its last text.
    timer_.Cancel();
    // Makes later calls from UpdateData return before they touch the label. DeleteMe clears it for
    // the next InitPage.
    timer_done_ = true;
    return;
  }
  Text(view_, "txt_lucky_buy_rest_time", left);
}

void BackStageLuckyBuyPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  FlushTime();
  bs_row::AskData(ID::LUCKY_BUY);
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::LUCKY_BUY) : nullptr;
  auto* sv = view_->GetNode<engine::ScrollView>("rich_lucky_buy_rule");
  if (!rule_ || !sv) return;
  // The text has to be parsed before its height is measured below. Without a configuration an
  // empty string is parsed.
  RichTextUtil::ParseRichText(rule_.get(), RuleText(cfg ? cfg->act_desc : std::string()), 20);
  const engine::Size view_size = sv->GetContentSize();
  // The container is never shorter than the visible area. In a view 300 high, a text of 400 gives
  // h = 410 and its top at 405, leaving 5 free at each end, while a text of 100 gives h = 300.
  const double h = std::max(rule_->GetLaidOutSize().height + 10, view_size.height);
  sv->SetInnerContainerSize({view_size.width, h});
  rule_->SetPosition({view_size.width / 2, h - 5});
  // Comes after the resize, so the jump uses the new height.
  sv->JumpToTop();
}

// Without activity data the labels and awards stay as they are.
void BackStageLuckyBuyPage::FlushInfo() {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  if (!d) return;
  const BsLuckyBuyKind::LuckyBuyCnt c = d->Kind<BsLuckyBuyKind>().GetLuckyBuyCnt();
  Text(view_, "txt_lucky_buy_all_cnt", FormatText(bs_row::LangAt("BackStageActivity", "LuckyBuyTxts", 1), c.all));
  Text(view_, "txt_lucky_buy_my_cnt", FormatText(bs_row::LangAt("BackStageActivity", "LuckyBuyTxts", 2), c.mine));
  Text(view_, "txt_lucky_buy_cost", std::to_string(c.cost));
  // The special award and the pool are checked separately, so one can be updated while the other
  // keeps its cells.
  const auto [special, pool] = d->Kind<BsLuckyBuyKind>().GetAwardsData();
  if (special && special_) special_->SetData(*special);
  if (pool) pool_.SetAwards(*pool);
}

void BackStageLuckyBuyPage::OnLuckyBuyClick() { bs_row::Operate(ID::LUCKY_BUY, 1); }

// The binding and the timer go first, as their callbacks use the nodes released below. The special
// cell and rule text hang on the view's own nodes, so they are detached before the page drops its
// references.
void BackStageLuckyBuyPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  timer_done_ = false;
  pool_.Delete();
  if (special_) special_->RemoveFromParent();
  special_ = nullptr;
  if (rule_) rule_->RemoveFromParent();
  rule_ = nullptr;
  view_ = nullptr;
}
