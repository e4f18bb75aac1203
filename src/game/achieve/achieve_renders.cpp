#include "game/achieve/achieve_renders.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

void Show(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

}  // namespace

// ---- achievement ----

void AchieveRender::CreateChild() {
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("btn_achieve_claim"), [this](engine::Node*) { OnClickClaim(); });
}

void AchieveRender::OnFlush() {
  SetName("achieve_row_" + std::to_string(GetIndex()));
  const AchieveEntry* e = GetDataAs<AchieveEntry>();
  if (!e) return;
  const std::optional<AchieveConfig> cfg = AchieveData::GetAchieveConfig(e->id);
  if (auto* t = FindNode<engine::RichText>("rich_achieve_name")) RichTextUtil::ParseRichText(t, cfg ? cfg->name : "");
  const int points = cfg && !cfg->awards.empty() ? cfg->awards.front().count : 0;
  if (auto* t = FindNode<engine::Text>("txt_achieve_award")) t->SetString("+" + std::to_string(points));
  if (auto* t = FindNode<engine::Text>("txt_achieve_progress")) {
    if (cfg && !cfg->conds.empty()) {
      const AchieveCond& c = cfg->conds.front();
      const int done = e->state.finish == 1    ? c.count
                       : AchieveData::Instance ? AchieveData::Instance->GetAchieveFinishCount(c.eventId)
                                               : 0;
      t->SetString(std::to_string(done) + "/" + std::to_string(c.count));
    } else {
      t->SetString("");
    }
  }
  Show(FindNode("btn_achieve_claim"), e->state.finish == 1 && e->state.reward == 0);
  Show(FindNode("img_achieve_claimed"), e->state.reward == 1);
  Show(FindNode("img_achieve_unfinished"), e->state.finish != 1);
}

void AchieveRender::OnClickClaim() {
  const AchieveEntry* e = GetDataAs<AchieveEntry>();
  if (!e) return;
  if (Globals().IS_ON_CROSSSERVER) {
    SysMsgCtrl::Float(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  const std::optional<AchieveGroupCfg> group = AchieveData::GetGroupCfg(e->group);
  if (group && !AchieveData::IsGroupOpen(*group)) {
    SysMsgCtrl::Float(FormatText(Language::Text("Achieve", "OpenCond"), group->circle, group->level));
    return;
  }
  if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(e->id);
}

// ---- group button ----

int BtnRender::ClaimableCount(int group) {
  if (!AchieveData::Instance) return 0;
  int n = 0;
  for (const AchieveEntry& e : AchieveData::Instance->GetAchieveListData(group))
    if (e.state.finish == 1 && e.state.reward == 0) ++n;
  return n;
}

void BtnRender::OnFlush() {
  const AchieveGroupBtn* b = GetDataAs<AchieveGroupBtn>();
  if (!b) return;
  SetName("achieve_group_" + std::to_string(b->type));
  if (auto* img = FindNode<engine::ImageView>("img_achieve_chapter"))
    img->LoadTexture(ResPath::GetAchieve("chapter_" + std::to_string(b->type)));
  if (auto* t = FindNode<engine::Text>("txt_achieve_group")) t->SetString(b->name);
  const std::optional<AchieveGroupCfg> cfg = AchieveData::GetGroupCfg(b->type);
  int claimed = 0;
  const int total = cfg ? static_cast<int>(cfg->achieves.size()) : 0;
  if (cfg && AchieveData::Instance)
    for (int id : cfg->achieves) claimed += AchieveData::Instance->GetAwardState(id).reward == 1 ? 1 : 0;
  if (auto* t = FindNode<engine::Text>("txt_achieve_group_progress"))
    t->SetString(std::to_string(claimed) + "/" + std::to_string(total));
  const bool open = cfg && AchieveData::IsGroupOpen(*cfg);
  if (auto* t = FindNode<engine::Text>("txt_achieve_open_cond"))
    t->SetString(open || !cfg ? std::string()
                              : FormatText(Language::Text("Achieve", "OpenCond"), cfg->circle, cfg->level));
  SetIsViewEnabled(open);
  SetRemindFlag();
}

void BtnRender::SetRemindFlag() {
  const AchieveGroupBtn* b = GetDataAs<AchieveGroupBtn>();
  if (!b) return;
  const int n = ClaimableCount(b->type);
  Show(FindNode("img_achieve_flag"), n > 0);
  if (auto* t = FindNode<engine::Text>("txt_achieve_flag_num")) t->SetString(n > 0 ? std::to_string(n) : "");
}
