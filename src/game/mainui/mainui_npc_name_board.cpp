/*
 * Shows a label for each NPC close to the main role and sends the role to the NPC whose label is
 * tapped. Object and movement events arm one short timer; when it fires, the nearby NPCs are
 * gathered into show_list and spread over a pool of labels. Labels hold object ids, not pointers,
 * and look the NPC up again when they draw or are tapped.
 */
#include "game/mainui/mainui_npc_name_board.h"

#include <cmath>

#include "core/setting_event_type.h"
#include "engine/game_scene.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/scene/scene.h"
#include "game/skill/skill_data.h"

namespace {
double ScreenWidth() {
  engine::GameScene* scene = engine::GameScene::Current();
  return (scene ? scene->GetScreenSize().width : 1136) - VIEW_BORDER_RECT.r;
}
}  // namespace

// ---- MainuiNpcNameBoardItem -------------------------------------------------------------------

void MainuiNpcNameBoardItem::CreateChild() {
  SetContentSize({FIX_WIDTH, kHeight});
  auto bubble = engine::ImageView::Create(ResPath::GetCommon("chat_bubble"));
  bubble->SetScale9Enabled(true);
  bubble->SetContentSize({FIX_WIDTH, kHeight});
  bubble->SetAnchorPoint({0, 0});
  AddChild(bubble, 0);
  auto tail = engine::ImageView::Create(ResPath::GetCommon("chat_bubble_desc"));
  tail->SetFlippedX(true);
  tail->SetAnchorPoint({1, 1});
  tail->SetPosition(FIX_WIDTH - 10, 2);
  AddChild(tail, 0);
  name_ = engine::RichText::Create();
  name_->SetName("npc_name_text");
  name_->SetContentSize({FIX_WIDTH, 24});
  name_->SetPosition(FIX_WIDTH / 2, kHeight / 2);
  AddChild(name_, 1);
  // The whole bubble takes the tap on the name.
  SetTouchEnabled(true);
  AddClickEventListener([this](engine::Node*) { OnClickName(); });
}

void MainuiNpcNameBoardItem::OnFlush() {
  const std::int64_t* id = GetDataAs<std::int64_t>();
  // The NPC may have left the scene since its id was listed; the label then shows an empty name.
  SceneObj* npc = id && Scene::Instance ? Scene::Instance->GetObjectByObjId(*id) : nullptr;
  SetName(id ? "npc_label_" + std::to_string(*id) : "npc_label");
  // Escaped because the text goes through the markup parser, which could otherwise read signs in a
  // name as tags.
  RichTextUtil::ParseRichText(name_.get(), npc ? RichTextUtil::Escape(npc->GetName()) : std::string(), 18);
}

void MainuiNpcNameBoardItem::OnClickName() {
  const std::int64_t* id = GetDataAs<std::int64_t>();
  Scene* scene = Scene::Instance;
  SceneObj* npc = id && scene ? scene->GetObjectByObjId(*id) : nullptr;
  MainRole* role = scene ? scene->GetMainRole() : nullptr;
  if (!npc || !role) return;
  // The object id only finds the NPC in the scene; the walk is given npc_id from the NPC's own
  // data, and the two must not be swapped.
  const SceneObjVo& vo = npc->GetVo();
  role->LeaveFor(scene->GetSceneId(), vo.pos_x, vo.pos_y, MoveEndType::NpcTask, vo.npc_id, 1);
}

// ---- MainuiNpcNameBoard -----------------------------------------------------------------------

void MainuiNpcNameBoard::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  // Without a root no event is bound and mt_layout_root stays null, which the other methods check
  // before using it.
  if (!root) return;
  const double w = ScreenWidth();
  show_point_1_x = w - 465;
  show_point_2_x = w - 420;
  mt_layout_root = MainuiMultiLayout::CreateMultiLayout(show_point_1_x, show_point_1_y, {0, 0},
                                                        {MainuiNpcNameBoardItem::FIX_WIDTH, 200}, root, 10);
  mt_layout_root->SetName("npc_name_board");
  mt_layout_root->setVisible(false);
  Bind(ObjectEventType::OBJ_CREATE, [this](std::int64_t) { OnMainRolePosChange(); });
  Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int, int) { OnMainRolePosChange(); });
  Bind(MainUIEventType::TARGET_TOGGLE_CHANGE, [this](bool flag) { OnToggle(flag); });
  Bind(SettingEventType::SKILL_BAR_CHANGE, [this] { UpdatePoint(); });
}

void MainuiNpcNameBoard::DeleteMe() {
  MainuiPart::DeleteMe();
  // The timer's callback holds this, so it must not outlive the board.
  delay_check_handler.Cancel();
  npc_item_list.clear();
  if (mt_layout_root) mt_layout_root->removeFromParent();
  mt_layout_root.reset();
}

void MainuiNpcNameBoard::OnToggle(bool flag) {
  SetVisible(flag);
  // Movement events are ignored while the board is off, so show_list can be out of date when it
  // comes back. Checking at once refreshes it, and the CheckVisible on that path applies the new
  // flag.
  OnDelayCheckPos();
}

void MainuiNpcNameBoard::SetVisible(bool flag) {
  CheckVisible();
  is_visible = flag;
}

void MainuiNpcNameBoard::OnMainRolePosChange() {
  // A running timer is left alone, not restarted, so steady walking still leads to a check about
  // every 0.2 seconds instead of putting it off.
  if (delay_check_handler.Active() || !is_visible) return;
  delay_check_handler = GlobalTimerQuest::AddDelayTimer([this] { OnDelayCheckPos(); }, kCheckDelay);
}

void MainuiNpcNameBoard::OnDelayCheckPos() {
  delay_check_handler.Cancel();
  show_list.clear();
  Scene* scene = Scene::Instance;
  MainRole* role = scene ? scene->GetMainRole() : nullptr;
  if (role) {
    const TilePoint me = role->GetLogicPos();
    for (Npc* npc : scene->GetNpcList()) {
      const TilePoint p = npc->GetLogicPos();
      // Straight-line distance: a diagonal neighbour is about 1.41 away and counts, while a tile
      // two steps off is exactly 2 away and does not.
      if (std::hypot(static_cast<double>(p.x) - me.x, static_cast<double>(p.y) - me.y) < kReach)
        show_list.push_back(npc->GetObjId());
    }
  }
  ShowNpcList(show_list);
}

void MainuiNpcNameBoard::ShowNpcList(const std::vector<std::int64_t>& list) {
  // CheckVisible judges by show_list, not by the parameter, so a caller must have filled show_list
  // first.
  CheckVisible();
  if (list.empty() || !mt_layout_root) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i >= npc_item_list.size()) {
      auto item = engine::MakeRef<MainuiNpcNameBoardItem>();
      item->Build();
      mt_layout_root->TextureLayout()->AddChild(item);
      npc_item_list.push_back(item);
    }
    MainuiNpcNameBoardItem* item = npc_item_list[i].get();
    item->SetVisible(true);
    const std::int64_t* shown = item->GetDataAs<std::int64_t>();
    if (!shown || *shown != list[i]) item->SetData(list[i]);
  }
  // Surplus labels are hidden, not removed: when three NPCs shrink to one, labels 1 and 2 wait
  // here for reuse.
  for (std::size_t i = list.size(); i < npc_item_list.size(); ++i) npc_item_list[i]->SetVisible(false);
  double y = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A label is 32 high and the gap is 15, so y runs 0, 47, 94.
    npc_item_list[i]->SetPosition(0, y);
    y += npc_item_list[i]->GetHeight() + kGap;
  }
}

void MainuiNpcNameBoard::CheckVisible() {
  if (mt_layout_root) mt_layout_root->setVisible(is_visible && !show_list.empty());
  UpdatePoint();
}

void MainuiNpcNameBoard::UpdatePoint() {
  if (!mt_layout_root) return;
  const bool wide = SkillData::Instance && SkillData::Instance->GetSkill(kWideSkill) != nullptr;
  // With the wide skill present the board moves 45 to the right and its y goes from 182 to 290.
  mt_layout_root->setPosition(wide ? show_point_2_x : show_point_1_x, wide ? show_point_2_y : show_point_1_y);
}
