/*
 * Fills two activity pages from the shared back-stage data: a reputation page with a rank list and
 * a personal tier list, and a defend-city notice. On both, InitPage builds the lists and starts a
 * repeating timer, UpdateData writes the texts, and DeleteMe takes everything down again. The
 * reputation lists are refilled by data events, while the defend-city list is filled in
 * UpdateData. One row class draws both reputation lists and tells its two row types apart by the
 * data it holds.
 */
#include "game/back_stage_activity/national_day_acts/nati_periphery_pages.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_rank_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/boss_income_kind.h"
#include "game/back_stage_activity/kinds/legendry_reputation_kind.h"
#include "game/common/label_text.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using bs_row::Node;

// Does nothing when the view has no rich text node of that name, so a layout may leave one out.
// Without a colour the parser's own default applies.
void Rich(XuiBaseView* view, std::string_view name, const std::string& text, int size,
          std::optional<COLOR3B> colour = std::nullopt) {
  auto* r = Node<engine::RichText>(view, name);
  if (!r) return;
  if (colour) RichTextUtil::ParseRichText(r, text, size, *colour);
  else RichTextUtil::ParseRichText(r, text, size);
}
// Missing data or config gives an empty string, so callers can write the result without a test.
std::string ActDesc(int act_id) {
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* c = d ? d->GetActCfgByActID(act_id) : nullptr;
  return c ? c->act_desc : std::string();
}
// Empty means either no data model or no time text from it. Both FlushTime methods take empty as
// the sign to stop their timer.
std::string RemainText(int act_id) {
  const BackStageActivityData* d = bs_row::Data();
  return d ? d->GetActRemainTimeStrByActId(act_id).first : std::string();
}
}  // namespace

// ---- Legendary reputation ----

NatiBackStageLegendryReputationPage::~NatiBackStageLegendryReputationPage() { DeleteMe(); }

void NatiBackStageLegendryReputationPage::InitPage(XuiBaseView* view) {
  // Clears lists, bindings and timer of an earlier InitPage first, so a second call does not leave
  // two sets alive. With a null view the page simply stays torn down.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  XUI::RichTextSetCenter(Node(view_, "rich_my_yb_md"));
  CreateAwarInfoList();
  InitEvent();
  // Shows what the model already holds instead of waiting for an event. It must follow
  // CreateAwarInfoList, since the handlers skip a list that does not exist yet.
  OnAllDataChange();
}

void NatiBackStageLegendryReputationPage::CreateAwarInfoList() {
  engine::Node* box = Node(view_, "layout_mingdongvorlan");
  const LayoutListStyle style{.interval = 5, .z = 20};
  // Both lists share the render class and the item layout; just the list placeholder differs.
  // Whether a row is a rank or a tier is settled later by the vector handed to SetDataList.
  can_reward_avtivity_list_ =
      MakeLayoutList<BackStageActLegendryRepuRender>(*view_, box, "ph_legre_world_list", "ph_legrep_world_item", style);
  can_reward_avtivity_list_2_ = MakeLayoutList<BackStageActLegendryRepuRender>(*view_, box, "ph_legre_persoanl_list",
                                                                               "ph_legrep_world_item", style);
  for (ListView* l : {can_reward_avtivity_list_.get(), can_reward_avtivity_list_2_.get()})
    if (l) l->SetJumpDirection(ListView::JumpEnd::Top);
}

void NatiBackStageLegendryReputationPage::InitEvent() {
  // The callbacks capture a raw this, so the handles are members and are dropped in DeleteMe,
  // which the destructor also calls.
  all_data_event_ =
      ScopedBinding(GlobalEventSystem::Bind(E::LEGENDRY_REPUTATION_ALLDATA, [this] { OnAllDataChange(); }));
  personal_data_event_ =
      ScopedBinding(GlobalEventSystem::Bind(E::LEGENDRY_REPUTATION_PERSONAL_DATA, [this] { OnPersonalDataChange(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
}

void NatiBackStageLegendryReputationPage::RemoveEvent() {
  all_data_event_ = ScopedBinding();
  personal_data_event_ = ScopedBinding();
  timer_.Cancel();
}

void NatiBackStageLegendryReputationPage::DeleteMe() {
  // Callbacks are released before the lists and the view pointer go, so none can run against a
  // half-cleared page.
  RemoveEvent();
  can_reward_avtivity_list_.reset();
  can_reward_avtivity_list_2_.reset();
  view_ = nullptr;
}

void NatiBackStageLegendryReputationPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  Rich(view_, "rich_md_desc", ActDesc(ID::LEGENDRY_REPUTATION), 22, COLOR3B::YELLOW);
  // The lists are not touched in this method; the two event handlers refill them when data
  // arrives.
  bs_row::AskData(ID::LEGENDRY_REPUTATION);
  if (const BackStageActivityData* d = bs_row::Data())
    Rich(view_, "rich_md_tip", d->Kind<BsLegendryReputationKind>().GetLegendryReputationNeddMinCond(), 20);
  // Writes the remaining time now, so the label need not wait for the first timer tick.
  FlushTime();
}

void NatiBackStageLegendryReputationPage::OnAllDataChange() {
  const BackStageActivityData* d = bs_row::Data();
  if (!view_ || !d) return;
  if (can_reward_avtivity_list_)
    can_reward_avtivity_list_->SetDataList(
        d->Kind<BsLegendryReputationKind>().GetLegendryReputationAllSerInfo().value_or(std::vector<BsLegendRankRow>{}));
  // A full data event refreshes both lists, while the personal event refreshes the tier list
  // alone.
  OnPersonalDataChange();
  Rich(view_, "rich_my_yb_md", d->Kind<BsLegendryReputationKind>().GetLegendryReputationMyMoney(), 20);
  Rich(view_, "rich_my_rank", d->Kind<BsLegendryReputationKind>().GetLegendryReputationMyRank(), 20);
}

void NatiBackStageLegendryReputationPage::OnPersonalDataChange() {
  const BackStageActivityData* d = bs_row::Data();
  if (!view_ || !d || !can_reward_avtivity_list_2_) return;
  can_reward_avtivity_list_2_->SetDataList(
      d->Kind<BsLegendryReputationKind>().GetLegendryReputationPersonalInfo().value_or(std::vector<BsLegendTier>{}));
}

void NatiBackStageLegendryReputationPage::FlushTime() {
  const std::string left = RemainText(ID::LEGENDRY_REPUTATION);
  // Once the time text is empty the timer stops and the label keeps its last text. InitPage is
  // what starts a timer again.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = Node<engine::Text>(view_, "txt_rest_time")) t->SetString(LabelText("Common", "RemainTime") + left);
}

void BackStageActLegendryRepuRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_item_cell")) {
    cell_list_ = engine::MakeRef<BaseCell>();
    cell_list_->Build();
    cell_list_->SetAnchorPoint({0, 0});
    cell_list_->SetPosition(ph->GetPosition());
    // Stays hidden until OnFlush finds an award to put in it.
    cell_list_->SetVisible(false);
    AddChild(cell_list_.get(), 100);
  }
  // GetReward reads the row's data at click time, so a row given new data claims its current tier.
  XUI::AddClickEventListener(FindNode("btn_get"), [this](engine::Node*) { GetReward(); });
}

void BackStageActLegendryRepuRender::OnFlush() {
  const BsLegendTier* tier = GetDataAs<BsLegendTier>();
  const BsLegendRankRow* rank = GetDataAs<BsLegendRankRow>();
  // Past this check at least one pointer is set, so the later code may use rank whenever tier is
  // null.
  if (!tier && !rank) return;
  if (auto* btn = FindNode<engine::Button>("btn_get")) {
    // Rank rows have nothing to claim and hide the button. For a tier, state 1 enables it and
    // state 2 picks text 2; state 0, for example, gives a disabled button with text 1.
    btn->SetVisible(tier != nullptr);
    if (tier) {
      XUI::SetButtonEnabled(btn, tier->state == 1);
      btn->SetTitleText(bs_row::LangAt("BackStageActivity", "FetchStateTexts", tier->state == 2 ? 2 : 1));
    }
  }
  const std::vector<ItemDataWrapper>& awards = tier ? tier->awards : rank->awards;
  if (cell_list_) {
    cell_list_->SetVisible(!awards.empty());
    // A row has a single cell, so awards after the first are not shown.
    if (!awards.empty()) cell_list_->SetData(awards.front());
  }
  if (auto* t = FindNode<engine::Text>("txt_title"))
    t->SetString(tier ? bs_row::LangAt("OperateActivity", "NeedCondTitle", 1)
                      : FormatText(Language::Text("OperateActivity", "RankTitle"), GetIndex()));
  if (auto* t = FindNode<engine::Text>("txt_desc")) {
    const BackStageActivityData* d = bs_row::Data();
    // A tier shows the player's own amount against the tier's condition, with 0 for a missing
    // value on either side. A rank row without a player name shows a placeholder text.
    if (tier)
      t->SetString(FormatText(bs_row::LangAt("BackStageActivity", "LegendryReputation", 4),
                              d ? d->Kind<BsLegendryReputationKind>().GetLegendryReputationMyMoneyCnt() : 0,
                              tier->gold_cond.value_or(0)));
    else t->SetString(rank->player_name.empty() ? bs_row::Lang("NeedSomeOne") : rank->player_name);
  }
}

void BackStageActLegendryRepuRender::GetReward() {
  // Rank rows fall through without a request. The request carries the tier's own idx, not its
  // position in the list.
  if (const BsLegendTier* tier = GetDataAs<BsLegendTier>()) bs_row::Operate(ID::LEGENDRY_REPUTATION, tier->idx);
}

// ---- Defend city ----

NatiBackStageDefendCityPage::~NatiBackStageDefendCityPage() { DeleteMe(); }

void NatiBackStageDefendCityPage::InitPage(XuiBaseView* view) {
  // Same restart rule as the reputation page, but no data event is bound here, so new rows appear
  // on the next UpdateData.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList(*view_, Node(view_, "layout_defend_city"), "ph_defend_city_list",
                         MakeRenderFactory<BackStageDefendCityItem>(),
                         {.name = "defend_city_list", .interval = 2, .z = 20});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  // Anchoring at the right edge keeps that edge fixed while the text changes length, so it grows
  // to the left.
  if (auto* t = Node<engine::Text>(view_, "txt_defend_rest_time")) t->SetAnchorPoint({1, 0.5});
  if (auto* r = Node<engine::RichText>(view_, "rich_boss_desc1")) r->SetVerticalSpace(2);
}

void NatiBackStageDefendCityPage::DeleteMe() {
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void NatiBackStageDefendCityPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  FlushTime();
  Rich(view_, "rich_boss_desc", ActDesc(ID::DEFEND_CITY), 24, COLOR3B::YELLOW);
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* c = d ? d->GetActCfgByActID(ID::DEFEND_CITY) : nullptr;
  const nlohmann::json* cfg = c ? &c->config : nullptr;
  Rich(view_, "rich_boss_desc1", bs_cfg::Str(cfg, "desc") + "\n" + bs_cfg::Str(cfg, "sceneDesc"), 18);
  if (d && list_)
    if (const std::optional<std::vector<BsBossIncomeRow>> rows = d->Kind<BsBossIncomeKind>().GetDefendCityData())
      list_->SetDataList(*rows);
}

void NatiBackStageDefendCityPage::FlushTime() {
  const std::string left = RemainText(ID::DEFEND_CITY);
  // An empty time stops the ticking here too, leaving the last text in place.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = Node<engine::Text>(view_, "txt_defend_rest_time"))
    t->SetString(FormatText(bs_row::Lang("RemianTime"), left));
}
