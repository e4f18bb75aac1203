#include "core/draw_obj.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/node_cleaner.h"

namespace {
// -y as a depth order, saturating, so a far-off position cannot overflow.
int DepthOf(double y) {
  if (!std::isfinite(y)) return 0;
  return static_cast<int>(std::clamp(std::round(-y), static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

DrawObj::DrawObj(DrawObjOwner* owner, engine::Node* ui_container)
    : scene_obj_(owner), is_use_ui_container_(ui_container), owner_link_(std::make_shared<DrawObjOwner*>(owner)) {}

DrawObj::~DrawObj() {
  scene_obj_ = nullptr;
  *owner_link_ = nullptr;
  owner_link_.reset();
  engine::NodeCleaner* cleaner = engine::NodeCleaner::Current();
  for (auto& [group, node] : core_nodes_) {
    if (cleaner) cleaner->Add(node);
    else node->RemoveFromParent();
  }
  core_nodes_.clear();
  render_group_child_.clear();
  main_animate_.reset();
  shadow_sprite_.reset();
}

void DrawObj::SetName(std::string name) {
  name_ = std::move(name);
  if (auto it = core_nodes_.find(GRQ_SCENE_OBJ); it != core_nodes_.end()) it->second->SetName(name_);
}

engine::Node* DrawObj::GetCoreNode(int group) {
  if (auto it = core_nodes_.find(group); it != core_nodes_.end()) return it->second.get();
  engine::RefPtr<engine::Node> node = engine::Node::Create();
  if (group == GRQ_SCENE_OBJ) node->SetName(name_);
  if (is_use_ui_container_) {
    is_use_ui_container_->AddChild(node, group);
  } else if (engine::GameScene* scene =
                 HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetCoreScene() : nullptr) {
    scene->GetGroup(group)->AddChild(node, group == GRQ_SCENE_OBJ ? zorder_ : 0);
  } else if (engine::logging::FirstTime("draw-obj-no-scene")) {
    ErrorLog("DrawObj: no stage to draw in; the object stays off screen");
  }
  node->SetPosition(core_pos_);
  if (!visible_ && group != GRQ_SCENE_OBJ && CanVisible(group, 0)) node->SetVisible(false);
  render_group_child_[group];
  return core_nodes_.emplace(group, std::move(node)).first->second.get();
}

engine::Node* DrawObj::GetLayerNode(int group, int layer) {
  GetCoreNode(group);
  const auto& layers = render_group_child_[group];
  auto it = layers.find(layer);
  return it == layers.end() ? nullptr : it->second.get();
}

engine::AnimSprite* DrawObj::ChangeLayerResFrameAnim(int group, int layer, const std::string& path,
                                                     const std::string& name, bool flip,
                                                     std::optional<double> seconds_per_frame,
                                                     std::optional<int> loops) {
  engine::Node* core = GetCoreNode(group);
  auto& layers = render_group_child_[group];
  auto it = layers.find(layer);
  auto* sprite = it == layers.end() ? nullptr : dynamic_cast<engine::AnimSprite*>(it->second.get());
  if (path.empty() || name.empty()) {
    if (sprite) sprite->Stop();
    return sprite;
  }
  if (!sprite) {
    engine::RefPtr<engine::AnimSprite> made = engine::AnimSprite::Create();
    if (group == GRQ_SCENE_OBJ && layer == InnerLayerType::Main) {
      main_animate_ = made;
      // The sprite outlives this object in the node cleaner until the frame's end, and a sheet
      // may finish loading meanwhile: the listener reaches the owner only while it is linked.
      made->AddListener(
          [link = std::weak_ptr<DrawObjOwner*>(owner_link_)](engine::AnimSprite* s, engine::AnimEvent e, int value) {
            if (auto owner = link.lock(); owner && *owner) (*owner)->OnMainAnimateCallback(s, e, value);
          });
    }
    if (it != layers.end()) it->second->RemoveFromParent();  // a plain node kept on that layer
    if (!visible_ && CanVisible(group, layer)) made->SetVisible(false);
    core->AddChild(made, layer, layer);
    sprite = made.get();
    layers[layer] = std::move(made);
  } else if (sprite->GetLocalZOrder() != layer) {
    sprite->SetLocalZOrder(layer);
  }
  sprite->SetAnimation(path, name, loops.value_or(COMMON_CONSTS::MAX_LOOPS),
                       seconds_per_frame.value_or(kDefaultSecondsPerFrame), flip);
  return sprite;
}

void DrawObj::AttachNode(engine::RefPtr<engine::Node> node, std::optional<engine::Vec2> position, int group, int layer,
                         bool keep) {
  if (!node) return;
  engine::Node* core = GetCoreNode(group);
  node->RemoveFromParent(false);  // the RefPtr held here keeps it across the move
  core->AddChild(node, layer, layer);
  if (!visible_ && CanVisible(group, layer)) node->SetVisible(false);
  if (position) node->SetPosition(*position);
  if (group == GRQ_SHADOW && layer == InnerLayerType::Shadow) shadow_sprite_ = node;
  if (keep) render_group_child_[group][layer] = std::move(node);
}

void DrawObj::SetPos(double x, double y) {
  core_pos_ = {x, y};
  for (auto& [group, node] : core_nodes_) node->SetPosition(core_pos_);
  // Re-sorting the siblings costs their number; a walk along one row keeps its depth.
  const int depth = DepthOf(y);
  if (depth != zorder_ || !depth_set_) SetLocalZOrder(depth);
}

void DrawObj::SetLocalZOrder(int z) {
  zorder_ = z;
  depth_set_ = true;
  if (auto it = core_nodes_.find(GRQ_SCENE_OBJ); it != core_nodes_.end()) it->second->SetLocalZOrder(z);
}

bool DrawObj::CanVisible(int group, int layer) {
  if (group == GRQ_SHADOW || group == GRQ_SCENE_OBJ + 1) return false;
  if (group == GRQ_SCENE_OBJ)
    return layer != InnerLayerType::Select && layer != InnerLayerType::Name && layer != InnerLayerType::Title;
  return true;
}

void DrawObj::SetVisible(bool flag) {
  if (flag == visible_) return;
  visible_ = flag;
  for (auto& [group, node] : core_nodes_) {
    if (group == GRQ_SCENE_OBJ) {
      for (const engine::RefPtr<engine::Node>& child : node->GetChildren())
        if (CanVisible(group, child->GetTag())) child->SetVisible(flag);
    } else if (CanVisible(group, 0)) {
      node->SetVisible(flag);
    }
  }
}

double DrawObj::GetHeight() const { return main_animate_ ? main_animate_->GetContentSize().height : 0; }
