/*
 * Three inputs drive the dark mask: a finished scene change decides whether it exists, the range
 * event sets the window's size, and a move of the main role sets its place. They meet in
 * SetCenterRect, which turns the role's screen point and the stored window size into rects and
 * applies them to the nodes. OnSceneChange makes the mask nodes and the two role bindings together
 * and drops them together. Positions are screen coordinates with the origin at the bottom left.
 */
#include "game/mainui/mainui_role_range.h"

#include <algorithm>
#include <cmath>

#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "engine/game_scene.h"
#include "game/common/res_path.h"
#include "game/events/object_event_type.h"
#include "game/mainui/hud_centred.h"
#include "game/scene/scene.h"

namespace {

// Read afresh for each placement, so a changed screen size is picked up at the next move; 1136 ×
// 640 stands in while no scene runs.
engine::Size ScreenSize() {
  engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize() : engine::Size{1136, 640};
}

// CenterRects gives negative sizes when the window reaches past a screen edge: with the role at x
// 200 and a window 960 wide, the left panel's width is 200 - 480 = -280. The clamp turns that into
// an empty panel.
void Place(engine::Layout* panel, const engine::Rect& r) {
  if (!panel) return;
  panel->SetPosition(r.origin.x, r.origin.y);
  // A panel of no extent covers nothing.
  panel->SetContentSize({std::max(0.0, r.size.width), std::max(0.0, r.size.height)});
}

}  // namespace

MainuiRoleRange::~MainuiRoleRange() { MainuiRoleRange::DeleteMe(); }

void MainuiRoleRange::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root) return;
  const engine::Size screen = ScreenSize();
  mt_layout_root_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, screen, root, -2);
  mt_layout_root_->SetName("role_range");
  // OnSceneChange reads this visibility as the record of whether the mask and its bindings exist,
  // so nothing else may change it.
  mt_layout_root_->setVisible(false);
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChange(); });
}

void MainuiRoleRange::DeleteMe() {
  range_handler.reset();
  role_pos_handler.reset();
  DeleteMask();
  MainuiPart::DeleteMe();
}

void MainuiRoleRange::OnSceneChange() {
  Scene* scene = Scene::Instance;
  if (!scene || !mt_layout_root_) return;
  const bool flag = scene->is_check_all_hide;
  // The stored flag is unset until the first scene, so that scene counts as a change even when its
  // flag is false.
  if (is_check_all_hide == flag) {
    // Two such scenes in a row can differ in range, so the standing mask is just resized.
    if (flag) OnRangeChange();
    return;
  }
  is_check_all_hide = flag;
  if (flag) {
    if (!mt_layout_root_->is_visible()) {
      if (!range_handler)
        range_handler.emplace(
            GlobalEventSystem::Bind(SceneEventType::SCENE_ROLE_RANGE_CHANGE, [this] { OnRangeChange(); }));
      if (!role_pos_handler)
        role_pos_handler.emplace(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_REAL_POS_CHANGE,
                                                         [this](double, double) { OnRolePosChange(); }));
      // The nodes must exist before OnRangeChange below, because SetCenterRect returns at once
      // without layout_center.
      CreateMask();
      mt_layout_root_->setVisible(true);
    }
    OnRangeChange();
  } else if (mt_layout_root_->is_visible()) {
    range_handler.reset();
    role_pos_handler.reset();
    DeleteMask();
    mt_layout_root_->setVisible(false);
  }
}

// Scales the 960 × 480 window by range / 3: a range of 6 gives 1920 × 960. Without a scene the
// window is 0 × 0 and the panels close over the role's point.
void MainuiRoleRange::OnRangeChange() {
  const double range = Scene::Instance ? Scene::Instance->check_all_hide_range : 0;
  const double r = range / kRangeUnit;
  center_w = std::floor(kBaseW * r);
  center_h = std::floor(kBaseH * r);
  SetCenterRect();
}

void MainuiRoleRange::OnRolePosChange() {
  if (is_check_all_hide.value_or(false)) SetCenterRect();
}

// Without a role or render unit the window is centred on the bottom-left corner. The test of
// layout_center stands for the whole mask, since CreateMask makes the five nodes together.
void MainuiRoleRange::SetCenterRect() {
  if (!layout_center) return;
  const engine::Size screen = ScreenSize();
  engine::Vec2 at{0, 0};
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (role && HandleRenderUnit::Instance) at = HandleRenderUnit::Instance->WorldToScreen(role->GetRealPos());
  const MaskRects rects = CenterRects(screen, at, center_w, center_h);
  Place(layout_left.get(), rects.left);
  Place(layout_right.get(), rects.right);
  Place(layout_top.get(), rects.top);
  Place(layout_bottom.get(), rects.bottom);
  layout_center->SetPosition(rects.center.x, rects.center.y);
  layout_center->SetContentSize({center_w, center_h});
}

// On a 1136 × 640 screen with the role at (568, 320) and a window of 960 × 480, left is 88 and
// bottom is 80. The side panels take the full height and the other two just the window's width, so
// the translucent panels do not overlap and darken a corner.
MainuiRoleRange::MaskRects MainuiRoleRange::CenterRects(engine::Size screen, engine::Vec2 at, double w, double h) {
  const double left = at.x - w / 2;
  const double bottom = at.y - h / 2;
  MaskRects r;
  r.left = engine::Rect(0, 0, left, screen.height);
  r.right = engine::Rect(left + w, 0, screen.width - left - w, screen.height);
  r.top = engine::Rect(left, bottom + h, w, screen.height - h - bottom);
  r.bottom = engine::Rect(left, 0, w, bottom);
  r.center = at;
  return r;
}

engine::RefPtr<engine::Layout> MainuiRoleRange::CreateBlackLayout(const char* name) {
  auto panel = engine::Layout::Create();
  panel->SetName(name);
  // The corner anchor matches the bottom-left corners that CenterRects returns.
  panel->SetAnchorPoint({0, 0});
  panel->SetBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
  panel->SetBackGroundColor({0, 0, 0});
  panel->SetBackGroundColorOpacity(kPanelOpacity);
  mt_layout_root_->TextureLayout()->AddChild(panel, 1);
  return panel;
}

void MainuiRoleRange::CreateMask() {
  if (!mt_layout_root_ || !mt_layout_root_->TextureLayout()) return;
  if (!layout_center) {
    layout_center = Centred<engine::ImageView>(ResPath::GetBigPainting("role_range_center"));
    layout_center->SetName("role_range_center");
    layout_center->SetScale9Enabled(true);
    layout_center->SetCapInsets({2, 2, 189, 93});
    mt_layout_root_->TextureLayout()->AddChild(layout_center, 0);
  }
  if (!layout_left) layout_left = CreateBlackLayout("role_range_left");
  if (!layout_right) layout_right = CreateBlackLayout("role_range_right");
  if (!layout_top) layout_top = CreateBlackLayout("role_range_top");
  if (!layout_bottom) layout_bottom = CreateBlackLayout("role_range_bottom");
}

// Null entries are skipped and the references cleared, so a second call does nothing.
void MainuiRoleRange::DeleteMask() {
  for (engine::Node* n :
       {static_cast<engine::Node*>(layout_center.get()), static_cast<engine::Node*>(layout_left.get()),
        static_cast<engine::Node*>(layout_right.get()), static_cast<engine::Node*>(layout_top.get()),
        static_cast<engine::Node*>(layout_bottom.get())}) {
    if (n) n->RemoveFromParent();
  }
  layout_center = nullptr;
  layout_left = layout_right = layout_top = layout_bottom = nullptr;
}
