/*
 * Implements the three cells of the talent page. Each builds its nodes from its layout once and
 * keeps pointers to them, then redraws from its data in OnFlush. Taps go outwards: a ball fires an
 * event with its data, and a skill picture opens the skill tip.
 */
#include "game/compose/yuanshen/yuanshen_cells.h"

#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/skill/skill_data.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"

namespace {

using node_util::Show;

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The ball picture of a line: green, blue and red for lines 1 to 3.
std::string BallPath(int line) {
  static constexpr const char* kPrefix[] = {"g", "b", "r"};
  const char* prefix = line >= 1 && line <= 3 ? kPrefix[line - 1] : "g";
  return ResPath::GetYuanShen(std::string(prefix) + "_ball");
}

// A line without data counts as level 0, the same as one not yet activated.
int LineLevel(int line) {
  const SlotForgeEntry* e = EquipForgeData::Instance ? EquipForgeData::Instance->GetYuanShenEqData(line) : nullptr;
  return e ? e->lv : 0;
}

}  // namespace

void YuanShenBtnCell::CreateChild() {
  // The layout comes first, because the lookups below search the nodes it creates.
  BuildFromLayout();
  label_ = FindNode<engine::Text>("pinZhiName");
  select_bg_ = FindNode("selectbg");
  Show(select_bg_, false);
}

void YuanShenBtnCell::OnFlush() {
  if (const std::string* text = GetDataAs<std::string>(); text && label_) label_->SetString(*text);
  Show(select_bg_, IsSelect());
}

void YuanShenBtnCell::OnSelectChange(bool selected) { Show(select_bg_, selected); }

void YuanShen_BtnCell::CreateChild() {
  BuildFromLayout();
  ball_ = FindNode<engine::ImageView>("ball_show");
  ball_bg_ = FindNode("ball_bg");
  XUI::AddClickEventListener(ball_bg_, [this](engine::Node*) {
    // The data is read at the tap, not captured when the cell is built, so a reused cell fires the
    // ball it was given last.
    if (const TalentBall* ball = GetDataAs<TalentBall>())
      GlobalEventSystem::Fire(EquipForgeEventType::YuanShen_BTN_CLICK, *ball);
  });
}

void YuanShen_BtnCell::OnFlush() {
  const TalentBall* ball = GetDataAs<TalentBall>();
  if (!ball || !ball_) return;
  ball_->LoadTexture(BallPath(ball->tab_index));
  ball_->SetGrey(ball->state == 0);
}

void YuanShenSkillCell::CreateChild() {
  BuildFromLayout();
  pic_ = FindNode<engine::ImageView>("skillPic");
  bg_ = FindNode<engine::ImageView>("skillbg");
  tip_ = FindNode<engine::Text>("txt_tip");
  XUI::AddClickEventListener(pic_, [this](engine::Node*) {
    const auto* item = GetDataAs<EquipForgeData::TalentSkill>();
    if (!item || !ViewManager::Instance) return;
    // The window is opened before the flush that carries the skill to it.
    ViewManager::Instance->Open(ViewName::ComposeSkillTip);
    ViewManager::Instance->FlushView(
        ViewName::ComposeSkillTip, 0, "tipsData",
        nlohmann::json{{"skillId", item->skillId}, {"level", item->level}, {"index", item->level}});
  });
}

void YuanShenSkillCell::OnFlush() {
  const auto* item = GetDataAs<EquipForgeData::TalentSkill>();
  if (!item) return;
  const std::optional<SkillCfg> cfg = SkillData::GetSkillCfg(item->skillId);
  if (pic_) pic_->LoadTexture(cfg ? ResPath::GetSkillIcon(cfg->iconID) : std::string());
  // With a needLevel of 3, a line at level 2 leaves the cell grey with the condition in red; at
  // level 3 the cell is lit and shows the skill's name in yellow.
  const bool lit = LineLevel(item->tab_index) >= item->needLevel;
  if (pic_) pic_->SetGrey(!lit);
  if (bg_) bg_->SetGrey(!lit);
  if (!tip_) return;
  if (lit) {
    tip_->SetString(cfg ? cfg->name : std::string());
    tip_->SetTextColor(Colour(COLOR3B::YELLOW));
  } else {
    tip_->SetString(FormatText(Language::Text("YuanShen", "SkillCond"), item->needLevel));
    tip_->SetTextColor(Colour(COLOR3B::RED));
  }
}
