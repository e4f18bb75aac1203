// The hub's ranking panel: one display for every ranking tab (description, the player's rank
// line and amount, the time left, help and the rank tiers).
#include "engine/log.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "runtime/format_text.h"

#include "game/back_stage_activity/back_stage_rank_panel.h"
#include "game/back_stage_activity/kinds/sports_kind.h"
#include "game/back_stage_activity/kinds/sports_rank_kind.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Null while the controller does not exist, so each caller below has to handle a missing model.
BackStageActivityData* Data() {
  return BackStageActivityCtrl::Instance ? BackStageActivityCtrl::Instance->GetData() : nullptr;
}

// Takes a snapshot of the model for one ranking, so Flush works on plain values and needs no
// knowledge of the framework. Without the model it returns nothing and the panel keeps what it
// shows. A missing configuration is milder: the description stays empty and both thresholds read
// 0, but the rank line is still built.
std::optional<SportsRankShown> ReadBackStage(int act_id) {
  const BackStageActivityData* d = Data();
  if (!d) return std::nullopt;
  SportsRankShown s;
  const BsActCfg* cfg = d->GetActCfgByActID(act_id);
  // These two rankings carry their description as a picture. desc stays empty for them, which
  // makes Flush blank the rich text under the image.
  if (act_id == ID::GREATE_RECHARGE_RANK || act_id == ID::GREATE_SPEND_RANK)
    s.desc_image = act_id == ID::GREATE_RECHARGE_RANK ? "text_50" : "text_51";
  else if (cfg) s.desc = cfg->act_desc;
  s.rank = d->Kind<BsSportsRankKind>().GetSportsRankMyRankByActID(act_id);
  s.need_min = cfg ? bs_cfg::Int(&cfg->config, "needMinValue") : 0;
  s.need_charge = cfg ? bs_cfg::Int(&cfg->config, "needRechargeValue") : 0;
  s.word = BackStageActivityData::GetChargeOrSpendStr(act_id);
  // An act without a known type becomes 0, which falls to the default wording in Flush, the one
  // that takes both thresholds.
  s.type = BackStageActivityData::GetSportsRankType(act_id).value_or(0);
  s.value = d->Kind<BsSportsRankKind>().GetSportsRankMyValuByActID(act_id);
  s.attr_name = BsSportsKind::GetAttrNameByActID(act_id);
  s.money = d->Kind<BsSportsRankKind>().GetSportsRankMyMoneyByActID(act_id);
  return s;
}

}  // namespace

// SportsRankPanel keeps only a reference to its traits, so they must outlive the panel; a
// namespace-scope constant does.
const SportsRankPanelTraits kBackStageRankPanel{
    ActFramework::BackStage,
    [] { return MakeRenderFactory<BackStageSportsRankItem>(); },
    &ReadBackStage,
    [](ListView& list, int act_id) {
      const BackStageActivityData* d = Data();
      // An act without tiers still gets an empty list set, so rows of the previously shown ranking
      // do not remain.
      const std::vector<BsRankTier>* tiers = d ? d->Kind<BsSportsRankKind>().GetSportsRankCfgByActID(act_id) : nullptr;
      list.SetDataList(tiers ? *tiers : std::vector<BsRankTier>{});
    },
};

// One lookup decides two things: Flush hides the help button when there is no text for the act,
// and OnHelp does nothing in the same case.
std::optional<std::string> SportsRankPanel::HelpOf(int act_id) const {
  return Language::GetByKey(Source(act_id).LangModule(), "Content", std::to_string(act_id));
}

// The running timer doubles as the "built" mark. A second call only forgets the last shown
// ranking, so the next Flush scrolls the tiers to the top again; it adds no second list, image or
// timer. When the layout is absent the timer never starts, and Flush then returns at once.
void SportsRankPanel::Init(XuiBaseView& view) {
  last_id_.reset();
  if (timer_.Active()) return;
  engine::Node* page = view.GetNode("layout_sports_rank");
  if (!page) return;
  view_ = &view;
  for (const char* name : {"rich_my_rank", "rich_rank_des"})
    if (auto* r = view.GetNode<engine::RichText>(name)) r->SetAnchorPoint({0.5, 0.5});
  CreateRankInfoList(view);
  if (const std::optional<XuiPlaceholder> ph = view.GetPlaceholder("ph_sports_rank_desc")) {
    img_desc_ = engine::MakeRef<engine::ImageView>();
    img_desc_->SetName("img_sports_rank_desc");
    img_desc_->LoadTexture(ResPath::GetLimitedActivity("text_50"));
    img_desc_->SetAnchorPoint({0.5, 0.5});
    img_desc_->SetPosition({ph->x + ph->w / 2, ph->y + ph->h / 2});
    // Hidden until a Flush finds a ranking that names an image; the texture loaded above is just a
    // starting one.
    img_desc_->SetVisible(false);
    page->AddChild(img_desc_.get(), 5);
  }
  // The callback captures this, so the quest must be cancelled before the panel goes; Delete does
  // that, and the destructor calls Delete.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1));
  XUI::AddClickEventListener(view.GetNode("btn_rank_tip"), [this](engine::Node*) { OnHelp(); });
}

// Leaves list_ null when the layout or the placeholder is missing; Flush checks for that and still
// updates the texts.
void SportsRankPanel::CreateRankInfoList(XuiBaseView& view) {
  engine::Node* page = view.GetNode("layout_sports_rank");
  const std::optional<XuiPlaceholder> ph = view.GetPlaceholder("ph_item_list_8");
  if (!page || !ph) return;
  list_ = std::make_unique<ListView>();
  list_->Create(page, ph->x, ph->y, ph->w, ph->h, traits_.rows(), ListView::Direction::Vertical, 10);
  list_->SetItemsInterval(8);
  if (list_->GetView()) list_->GetView()->SetName("sports_rank_list");
}

// Updates for a ranking other than the selected one are dropped, because all rankings share these
// nodes and a late notification would overwrite the visible tab. Selecting a tab therefore has to
// change what selected_ returns before this is called.
void SportsRankPanel::Flush(int act_id) {
  if (!timer_.Active() || !view_ || !view_->GetNode("layout_sports_rank") || act_id != selected_()) return;
  const std::optional<SportsRankShown> s = traits_.read(act_id);
  if (!s) return;
  const ActivitySource src = Source(act_id);
  if (engine::Node* tip = view_->GetNode("btn_rank_tip")) tip->SetVisible(HelpOf(act_id).has_value());
  const bool image = !s->desc_image.empty();
  if (img_desc_) {
    img_desc_->SetVisible(image);
    if (image) img_desc_->LoadTexture(ResPath::GetLimitedActivity(s->desc_image));
  }
  if (auto* r = view_->GetNode<engine::RichText>("rich_rank_des"))
    RichTextUtil::ParseRichText(r, s->desc, 24, COLOR3B::YELLOW);

  // A missing text yields the key name itself, so the gap is visible on screen and FormatText
  // still has a string to work on.
  const auto rank_text = [&src](int n) { return src.LangGet("SportsRankTexts", n).value_or("SportsRankTexts"); };
  std::string cond;
  // The type picks the wording of the entry condition and which values it takes: type 1 the
  // minimum alone, type 2 the recharge or spend word before the minimum, anything else the minimum
  // and the needed charge.
  switch (s->type) {
    case 1:
      cond = FormatText(rank_text(3), s->need_min);
      break;
    case 2:
      cond = FormatText(rank_text(4), s->word, s->need_min);
      break;
    default:
      cond = FormatText(rank_text(5), s->need_min, s->need_charge);
      break;
  }
  // The condition is nested in the rank sentence. With rank 3, type 1 and a minimum of 500, text 3
  // is filled with 500 and the result goes into text 1 beside the 3. Rank 0 means unranked and
  // uses text 2, which takes the condition alone.
  std::string line = s->rank > 0 ? FormatText(rank_text(1), s->rank, cond) : FormatText(rank_text(2), cond);
  // Tests presence, not size: a value of 0 is still put in front of the rank line, while an absent
  // one leaves the line as it is.
  if (s->value)
    // Rankings without an attribute name show the value with the plain value word.
    line = FormatText(src.Lang("HasSome"), *s->value, s->attr_name.value_or(src.Lang("ValueWord"))) + "  " + line;
  if (auto* r = view_->GetNode<engine::RichText>("rich_my_rank")) RichTextUtil::ParseRichText(r, line);

  auto* title = view_->GetNode<engine::Text>("lbl_cur_money_title");
  auto* money = view_->GetNode<engine::Text>("lbl_cur_my_money");
  // Both labels are cleared first, since a ranking without an amount or a word skips the block
  // below and would otherwise keep the previous tab's money.
  if (title) title->SetString({});
  if (money) money->SetString({});
  if (s->money && !s->word.empty()) {
    if (title) title->SetString(FormatText(src.Lang("CurRechargeSpendNum"), s->word));
    if (money) money->SetString(std::to_string(*s->money));
  }
  if (list_) {
    traits_.fill(*list_, act_id);
    // Jumps only when the ranking changed since the last fill, so a data update on the open tab
    // does not throw the player back to the first tier.
    if (last_id_ != act_id) {
      last_id_ = act_id;
      list_->JumpToTop();
    }
  }
  if (auto* t = view_->GetNode<engine::Text>("lbl_rank_remain_time")) t->SetString({});
  FlushRemainTime();
}

// Called by the timer without an act, hence it asks selected_ each time and follows a tab change
// by itself.
void SportsRankPanel::FlushRemainTime() {
  if (!view_) return;
  if (auto* t = view_->GetNode<engine::Text>("lbl_rank_remain_time"))
    t->SetString(Source(selected_()).RemainTimeText());
}

void SportsRankPanel::OnHelp() {
  const int act_id = selected_();
  const std::optional<std::string> help = HelpOf(act_id);
  if (!help || !DescTip::Instance) return;
  DescTip::Instance->SetContent(*help, Source(act_id).LangGet("Title", 1).value_or(""));
}

// Can run repeatedly, and Init can build anew afterwards because the cancelled timer no longer
// counts as built. The image is detached explicitly: the page holds its own reference, so dropping
// ours would leave it on screen.
void SportsRankPanel::Delete() {
  last_id_.reset();
  list_.reset();
  if (img_desc_) img_desc_->RemoveFromParent();
  img_desc_ = nullptr;
  timer_.Cancel();
  view_ = nullptr;
}

// ---- The hub's panel ----

void BackStageActivityView::InitOperSportsRank() { rank_panel_.Init(*this); }
void BackStageActivityView::FlushRankView(int act_id) { rank_panel_.Flush(act_id); }
void BackStageActivityView::FlushSportsRankRemainTime() { rank_panel_.FlushRemainTime(); }
void BackStageActivityView::OnHelp() { rank_panel_.OnHelp(); }
void BackStageActivityView::DeleteOperSportsRank() { rank_panel_.Delete(); }
