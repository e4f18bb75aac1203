/*
 * Fills the rows of the achievement list and the group buttons from the records set on them, and
 * works out which group buttons exist and in what order. A flush combines a cell's record with
 * counts read from AchieveData at that moment. IsGroupOpen is the shared gate: it compares the
 * role's attributes with the group's requirement, greys a closed group's button and turns away a
 * claim click before a request is sent.
 */
#include "game/achieve/achieve_renders.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/obj_attr.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

using node_util::Show;

// A frame around the selected cell that leaves its content readable.
engine::RefPtr<engine::Node> SelectFrame(BaseRender& cell) {
  auto frame = engine::ImageView::Create(ResPath::GetCommon("cell_select_bg_2"));
  frame->SetScale9Enabled(true);
  const engine::Size s = cell.GetContentSize();
  // The frame is 6 larger each way and centred, so 3 show on every side: a 200 by 80 cell gets 206
  // by 86, placed at 100, 40.
  frame->SetContentSize({s.width + 6, s.height + 6});
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(s.width / 2, s.height / 2);
  frame->SetName("achieve_select");
  cell.AddChild(frame, -1);
  return frame;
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
  if (auto* t = FindNode<engine::RichText>("rich_achieve_name")) RichTextUtil::ParseRichText(t, e->name);
  if (auto* t = FindNode<engine::Text>("txt_achieve_award")) t->SetString(std::to_string(e->award_1));
  if (auto* t = FindNode<engine::Text>("txt_achieve_award_2")) t->SetString(std::to_string(e->award_2));
  const bool finished = e->state.finish == 1;
  // A finished entry shows its full target whatever the counter says, so a target of 10 reads
  // 10/10.
  const int have = finished                ? e->consume
                   : AchieveData::Instance ? AchieveData::Instance->GetAchieveFinishCount(e->event_id)
                                           : 0;
  if (auto* t = FindNode<engine::Text>("txt_achieve_progress"))
    t->SetString(std::to_string(have) + "/" + std::to_string(e->consume));
  const bool claimed = e->state.reward == 1;
  // Exactly one of the three shows: the button when finished and unclaimed, the claimed mark once
  // rewarded, otherwise the unfinished mark. A claimed entry never shows as unfinished, even if
  // its finish flag is not set.
  Show(FindNode("btn_achieve_claim"), finished && !claimed);
  Show(FindNode("img_achieve_claimed"), claimed);
  Show(FindNode("img_achieve_unfinished"), !finished && !claimed);
}

void AchieveRender::CreateSelectEffect() { select_effect = SelectFrame(*this); }

engine::Node* AchieveRender::GetGuideView() { return FindNode("btn_achieve_claim"); }

void AchieveRender::OnClickClaim() {
  // The record is read at click time because the listener is attached once, while the cell's data
  // may be replaced.
  const AchieveEntry* e = GetDataAs<AchieveEntry>();
  if (!e) return;
  if (Globals().IS_ON_CROSSSERVER) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  if (!achieve_ui::IsGroupOpen(e->group)) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("Achieve", "GetRewardTip"));
    return;
  }
  if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(e->id);
}

// ---- group button ----

namespace achieve_ui {

bool IsGroupOpen(int group) {
  if (!AchieveData::Instance) return true;
  const AchieveGroupNeed need = AchieveData::Instance->GetCurGroupIdNeedCircle(group);
  const std::int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  // Both must hold, and reaching the number exactly is enough: a need of circle 1 and level 80
  // refuses circle 2 at level 79.
  return circle >= need.consume_circle && level >= need.consume_level;
}

std::string GroupCondText(int group) {
  const AchieveGroupNeed need =
      AchieveData::Instance ? AchieveData::Instance->GetCurGroupIdNeedCircle(group) : AchieveGroupNeed{};
  if (need.consume_circle <= 0) return FormatText(Language::Text("Achieve", "ConsumeLevel"), need.consume_level);
  return FormatText(Language::Text("Achieve", "ConsumeCircle"), need.consume_circle, need.consume_level);
}

std::vector<AchieveGroupBtn> BuildGroupButtons(int max_groups) {
  std::vector<AchieveGroupBtn> out;
  const AchieveData* d = AchieveData::Instance;
  const int groups = std::min(d ? d->GetGroup() : 0, max_groups);
  const int open = d ? d->GetUnlockedGroupCount() : 0;
  // One locked group is shown beyond the open ones: 6 groups with 2 unlocked give 3 buttons, and 6
  // unlocked give 6. Without data both counts are 0, and the minimum of 1 still yields a button.
  const int shown = std::max(1, open < groups ? open + 1 : groups);
  for (int g = 1; g <= shown; ++g)
    out.push_back({Language::Get("Achieve", "Name", g).value_or(""), g, d ? d->GetMinIndex(g) : 0});
  // Groups 1, 2, 3 with min_num 0, 1, 0 come out as 2, 1, 3, so a button's list position need not
  // equal its group number.
  std::stable_sort(out.begin(), out.end(), [](const AchieveGroupBtn& a, const AchieveGroupBtn& b) {
    return a.min_num != b.min_num ? a.min_num > b.min_num : a.type < b.type;
  });
  return out;
}

}  // namespace achieve_ui

void BtnRender::OnFlush() {
  const AchieveGroupBtn* b = GetDataAs<AchieveGroupBtn>();
  if (!b) return;
  SetName("achieve_group_" + std::to_string(b->type));
  if (auto* img = FindNode<engine::ImageView>("img_achieve_chapter"))
    img->LoadTexture(ResPath::GetAchieve("chapter_" + std::to_string(b->type)));
  if (auto* img = FindNode<engine::ImageView>("img_achieve_title"))
    img->LoadTexture(ResPath::GetAchieve("title_" + std::to_string(b->type)));
  if (auto* img = FindNode<engine::ImageView>("img_achieve_btn_bg"))
    img->LoadTexture(ResPath::GetBigPainting("achieve_bg_" + std::to_string(BgNumber(GetIndex())), true));
  if (auto* t = FindNode<engine::Text>("txt_achieve_group")) t->SetString(b->name);
  const bool open = achieve_ui::IsGroupOpen(b->type);
  const int listed =
      AchieveData::Instance ? static_cast<int>(AchieveData::Instance->GetAchieveListData(b->type).size()) : 0;
  const int claimed = AchieveData::Instance ? AchieveData::Instance->GetAllGetReward(b->type) : 0;
  if (auto* bar = FindNode<engine::LoadingBar>("bar_achieve_group")) {
    bar->SetVisible(open);
    // The 100.0 keeps the division in floating point, so 3 of 8 gives 37.5; an empty group gives 0
    // instead of dividing by zero.
    bar->SetPercent(listed > 0 ? 100.0 * claimed / listed : 0);
  }
  if (auto* t = FindNode<engine::Text>("txt_achieve_group_progress"))
    t->SetString(open ? std::to_string(claimed) + " / " + std::to_string(listed) : std::string());
  if (auto* t = FindNode<engine::Text>("txt_achieve_open_cond"))
    t->SetString(open ? std::string() : achieve_ui::GroupCondText(b->type));
  XUI::SetLayoutImgsGrey(this, !open);
  SetRemindFlag();
}

// Positions below 1 are caught first, since the remainder would give numbers outside 1 to 4; after
// that 4 gives 4 and 5 starts again at 1.
int BtnRender::BgNumber(int position) { return position < 1 ? 1 : (position - 1) % 4 + 1; }

void BtnRender::CreateChild() {
  BuildFromLayout();
  Show(FindNode("img_achieve_flag"), false);
}

void BtnRender::CreateSelectEffect() { select_effect = SelectFrame(*this); }

// Asks AchieveData again instead of using the record's min_num, so the flag can follow a claim
// without the list being rebuilt; the button's place in the list stays as sorted.
void BtnRender::SetRemindFlag() {
  const AchieveGroupBtn* b = GetDataAs<AchieveGroupBtn>();
  if (!b) return;
  const int flag = AchieveData::Instance ? AchieveData::Instance->GetMinIndex(b->type) : 0;
  const int n = AchieveData::Instance ? AchieveData::Instance->GetSignNum(b->type) : 0;
  Show(FindNode("img_achieve_flag"), flag > 0);
  if (auto* t = FindNode<engine::Text>("txt_achieve_flag_num")) t->SetString(n > 0 ? std::to_string(n) : "");
}
