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

namespace {

namespace ID = BACK_STAGE_ACT_ID;

BackStageActivityData* Data() {
  return BackStageActivityCtrl::Instance ? BackStageActivityCtrl::Instance->GetData() : nullptr;
}

std::string RankText(int n) {
  return Language::Get("BackStageActivity", "SportsRankTexts", n).value_or("SportsRankTexts");
}

std::optional<std::string> HelpOf(int act_id) {
  return Language::GetByKey("BackStageActivity", "Content", std::to_string(act_id));
}

}  // namespace

void BackStageActivityView::InitOperSportsRank() {
  last_id.reset();
  if (sport_timer.Active()) return;
  engine::Node* page = GetNode("layout_sports_rank");
  if (!page) return;
  for (const char* name : {"rich_my_rank", "rich_rank_des"})
    if (auto* r = GetNode<engine::RichText>(name)) r->SetAnchorPoint({0.5, 0.5});
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_item_list_8")) {
    sports_rank_list = std::make_unique<ListView>();
    sports_rank_list->Create(page, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BackStageSportsRankItem>(),
                             ListView::Direction::Vertical, 10);
    sports_rank_list->SetItemsInterval(8);
    if (sports_rank_list->GetView()) sports_rank_list->GetView()->SetName("sports_rank_list");
  }
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_sports_rank_desc")) {
    img_desc = engine::MakeRef<engine::ImageView>();
    img_desc->SetName("img_sports_rank_desc");
    img_desc->LoadTexture(ResPath::GetLimitedActivity("text_50"));
    img_desc->SetAnchorPoint({0.5, 0.5});
    img_desc->SetPosition({ph->x + ph->w / 2, ph->y + ph->h / 2});
    img_desc->SetVisible(false);
    page->AddChild(img_desc.get(), 5);
  }
  sport_timer = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushSportsRankRemainTime(); }, 1));
  XUI::AddClickEventListener(GetNode("btn_rank_tip"), [this](engine::Node*) { OnHelp(); });
}

void BackStageActivityView::FlushRankView(int act_id) {
  if (!sport_timer.Active() || !GetNode("layout_sports_rank") || act_id != selec_act_id) return;
  const BackStageActivityData* d = Data();
  if (!d) return;
  if (engine::Node* tip = GetNode("btn_rank_tip")) tip->SetVisible(HelpOf(act_id).has_value());
  const BsActCfg* cfg = d->GetActCfgByActID(act_id);
  std::string desc = cfg ? cfg->act_desc : std::string();
  const bool great = act_id == ID::GREATE_RECHARGE_RANK || act_id == ID::GREATE_SPEND_RANK;
  if (great) desc.clear();
  if (img_desc) {
    img_desc->SetVisible(great);
    if (great)
      img_desc->LoadTexture(ResPath::GetLimitedActivity(act_id == ID::GREATE_RECHARGE_RANK ? "text_50" : "text_51"));
  }
  if (auto* r = GetNode<engine::RichText>("rich_rank_des")) RichTextUtil::ParseRichText(r, desc, 24, COLOR3B::YELLOW);

  const int rank = d->GetSportsRankMyRankByActID(act_id);
  const std::int64_t m = cfg ? bs_cfg::Int(&cfg->config, "needMinValue") : 0;
  const std::int64_t c = cfg ? bs_cfg::Int(&cfg->config, "needRechargeValue") : 0;
  const std::string word = BackStageActivityData::GetChargeOrSpendStr(act_id);
  std::string cond;
  switch (BackStageActivityData::GetSportsRankType(act_id).value_or(0)) {
    case 1:
      cond = FormatText(RankText(3), m);
      break;
    case 2:
      cond = FormatText(RankText(4), word, m);
      break;
    default:
      cond = FormatText(RankText(5), m, c);
      break;
  }
  std::string line = rank > 0 ? FormatText(RankText(1), rank, cond) : FormatText(RankText(2), cond);
  if (const std::optional<std::int64_t> v = d->GetSportsRankMyValuByActID(act_id))
    // Rankings without an attribute name show the value with the plain value word.
    line = FormatText(Language::Text("BackStageActivity", "HasSome"), *v,
                      BackStageActivityData::GetAttrNameByActID(act_id).value_or(
                          Language::Text("BackStageActivity", "ValueWord"))) +
           "  " + line;
  if (auto* r = GetNode<engine::RichText>("rich_my_rank")) RichTextUtil::ParseRichText(r, line);

  auto* title = GetNode<engine::Text>("lbl_cur_money_title");
  auto* money = GetNode<engine::Text>("lbl_cur_my_money");
  if (title) title->SetString({});
  if (money) money->SetString({});
  if (const std::optional<std::int64_t> mine = d->GetSportsRankMyMoneyByActID(act_id); mine && !word.empty()) {
    if (title) title->SetString(FormatText(Language::Text("BackStageActivity", "CurRechargeSpendNum"), word));
    if (money) money->SetString(std::to_string(*mine));
  }
  if (sports_rank_list) {
    const std::vector<BsRankTier>* tiers = d->GetSportsRankCfgByActID(act_id);
    sports_rank_list->SetDataList(tiers ? *tiers : std::vector<BsRankTier>{});
    if (last_id != act_id) {
      last_id = act_id;
      sports_rank_list->JumpToTop();
    }
  }
  if (auto* t = GetNode<engine::Text>("lbl_rank_remain_time")) t->SetString({});
  FlushSportsRankRemainTime();
}

void BackStageActivityView::FlushSportsRankRemainTime() {
  const BackStageActivityData* d = Data();
  if (auto* t = GetNode<engine::Text>("lbl_rank_remain_time"))
    t->SetString(d ? d->GetActRemainTimeStrByActId(selec_act_id).first : std::string());
}

void BackStageActivityView::OnHelp() {
  const std::optional<std::string> help = HelpOf(selec_act_id);
  if (!help || !DescTip::Instance) return;
  DescTip::Instance->SetContent(*help, Language::Get("BackStageActivity", "Title", 1).value_or(""));
}

void BackStageActivityView::DeleteOperSportsRank() {
  last_id.reset();
  sports_rank_list.reset();
  if (img_desc) img_desc->RemoveFromParent();
  img_desc = nullptr;
  sport_timer.Cancel();
}
