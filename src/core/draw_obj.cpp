/*
 * Builds and keeps the nodes that draw one stage object: a core node per render group, made on
 * first use, with layer nodes beneath it. Scale, tint, opacity and height offset are held in
 * fields, so a sprite made later takes them up. Animation requests are cached by group and inner
 * layer even while the object is hidden, and showing it or changing its body scale replays them.
 * Animation events reach the owner through a shared link that the destructor clears.
 */
#include "core/draw_obj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/node_cleaner.h"
#include "engine/widgets.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

// Casting a double outside int's range is undefined, so it is clamped first: 1e12 gives the
// largest int. NaN and infinities give 0.
int SaturatedInt(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(std::round(v), static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

// A loop count of 10 or more plays without end, as everywhere on the stage.
constexpr int kEndlessFrom = 10;

// No count means endless, as does 10 or more; 9 is passed on as it is.
int PlayLoops(std::optional<int> loops) {
  if (!loops || *loops >= kEndlessFrom) return COMMON_CONSTS::MAX_LOOPS;
  return *loops;
}

// Without a callback set, no story counts as playing.
bool StoryPlaying() {
  const auto& playing = Globals().Slot<DrawObjGlobals>().is_story_playing;
  return playing && playing();
}

}  // namespace

// The owner pointer sits in a shared box that sprite listeners hold weakly. No node is made here;
// GetCoreNode does that when a group is first needed.
DrawObj::DrawObj(DrawObjOwner* owner, engine::Node* ui_container)
    : scene_obj_(owner), is_use_ui_container_(ui_container), owner_link_(std::make_shared<DrawObjOwner*>(owner)) {}

// The timer goes first because its callback holds `this`. Clearing the link then silences sprites
// that live on in the cleaner.
DrawObj::~DrawObj() {
  timer_quest_.Cancel();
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
  anim_cache_.clear();
  main_animate_.reset();
  shadow_sprite_.reset();
}

void DrawObj::SetName(std::string name) {
  name_ = std::move(name);
  if (auto it = core_nodes_.find(GRQ_SCENE_OBJ); it != core_nodes_.end()) it->second->SetName(name_);
}

// Finds the group's node or makes it and brings it up to the stored state. In a window the group
// number is the draw order. Without a stage the node is still made and stored, so callers get a
// usable pointer.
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
  if (rotation_ != DEF_ROTATION) node->SetRotation(rotation_);
  // The scene-object group hides layer by layer: its name and titles may stay.
  if (visible_ != DEF_VISIBLE && group != GRQ_SCENE_OBJ && CanVisible(group, 0)) node->SetVisible(visible_);
  render_group_child_[group];
  return core_nodes_.emplace(group, std::move(node)).first->second.get();
}

// Makes the core node if needed, even when the layer turns out empty. Sprites are found by their
// inner layer, attached nodes by the layer they were kept under.
engine::Node* DrawObj::GetLayerNode(int group, int layer) {
  GetCoreNode(group);
  const auto& layers = render_group_child_[group];
  auto it = layers.find(layer);
  return it == layers.end() ? nullptr : it->second.get();
}

// Points into the cache, so the next request for the same layer overwrites what the caller sees.
const LayerAnimRequest* DrawObj::GetAnimRequest(int group, int inner_layer) const {
  auto it = anim_cache_.find(AnimKey(group, inner_layer));
  return it == anim_cache_.end() ? nullptr : &it->second;
}

engine::AnimSprite* DrawObj::ChangeLayerResFrameAnim(int group, int layer, const std::string& path,
                                                     const std::string& name, bool flip,
                                                     std::optional<double> seconds_per_frame, bool wants_events,
                                                     std::optional<int> loops, std::optional<bool> pause_on_last_frame,
                                                     std::optional<double> x, std::optional<double> y,
                                                     std::optional<double> scale_factor, std::optional<double> rotation,
                                                     std::optional<double> start_time) {
  return ChangeLayerResFrameAnim(LayerAnimRequest{group, layer, path, name, flip, seconds_per_frame, wants_events,
                                                  loops, pause_on_last_frame, x, y, scale_factor, rotation,
                                                  start_time});
}

engine::AnimSprite* DrawObj::ChangeLayerResFrameAnim(const LayerAnimRequest& request) {
  const LayerAnimRequest req = request;  // the caller's may be the cached one this replaces
  const int group = req.group;
  const int inner = InnerActionLayerIDMap::Get(req.layer);
  const double factor = req.scale_factor.value_or(1);
  engine::Node* core = GetCoreNode(group);
  // Stored before any early return: a request made while hidden is played on showing, and an empty
  // one keeps the former animation from coming back in a replay.
  anim_cache_[AnimKey(group, inner)] = req;

  auto& layers = render_group_child_[group];
  auto it = layers.find(inner);
  auto* sprite = it == layers.end() ? nullptr : dynamic_cast<engine::AnimSprite*>(it->second.get());
  // An empty path or name stops the layer but keeps its sprite for the next request.
  if (req.path.empty() || req.name.empty()) {
    if (sprite) sprite->Stop();
    return sprite;
  }
  // A pending hidden stop speaks for an earlier animation and must not be reported against the one
  // starting now.
  timer_quest_.Cancel();

  // Nothing plays while hidden, yet an owner waiting for the end of a main animation with fewer
  // than 10 loops would wait forever. A timer reports the stop instead, as it does for requests
  // that want events.
  if (!visible_ && CanVisible(group, inner)) {
    if (req.wants_events || (IsMain(group, inner) && req.loops.value_or(COMMON_CONSTS::MAX_LOOPS) < kEndlessFrom))
      ScheduleHiddenStop(sprite);
    return nullptr;
  }

  if (!sprite) {
    engine::RefPtr<engine::AnimSprite> made = engine::AnimSprite::Create();
    const bool main = IsMain(group, inner);
    if (main) main_animate_ = made;
    if (main || req.wants_events) {
      // The sprite outlives this object in the node cleaner until the frame's end, and a sheet
      // may finish loading meanwhile: the listener reaches the owner only while it is linked.
      made->AddListener(
          [link = std::weak_ptr<DrawObjOwner*>(owner_link_)](engine::AnimSprite* s, engine::AnimEvent e, int value) {
            if (auto owner = link.lock(); owner && *owner) (*owner)->OnMainAnimateCallback(s, e, value);
          });
    }
    if (opacity_ != DEF_OPACITY && CanOpacity(group, inner)) made->SetOpacity(opacity_);
    if ((scale_ != DEF_SCALE || factor != 1) && !NotScaleLayer::Has(inner)) made->SetScale(scale_ * factor);
    if (!(color_ == kNoTint) && CanSetColor(group, inner)) made->SetColor(color_);
    if (HasHeightOffset(group)) made->SetPositionY(height_offset_);
    if (it != layers.end()) it->second->RemoveFromParent();  // a plain node kept on that layer
    // The layer is both draw order and tag; SetVisible and SetScale later judge the child by that
    // tag.
    core->AddChild(made, req.layer, req.layer);
    sprite = made.get();
    layers[inner] = std::move(made);
  } else {
    if (sprite->GetLocalZOrder() != req.layer) sprite->SetLocalZOrder(req.layer);
    sprite->SetScale(scale_ * factor);
  }

  if (req.rotation) sprite->SetRotation(*req.rotation);
  // The height offset is added to the requested y: y 10 with offset 30 places the sprite at 40.
  if (req.x && req.y) sprite->SetPosition(*req.x, *req.y + (HasHeightOffset(group) ? height_offset_ : 0));
  engine::RefPtr<engine::AnimSprite> guard(sprite);  // a failed load reports at once, to the owner
  sprite->SetAnimation(req.path, req.name, PlayLoops(req.loops),
                       req.seconds_per_frame.value_or(kDefaultSecondsPerFrame), req.flip);
  if (req.pause_on_last_frame) sprite->SetPauseOnLastFrame(*req.pause_on_last_frame);
  // An animation that began in the past joins where it would be by now: started at 100.0 and shown
  // at 100.5, it skips half a second. This follows SetAnimation because it moves the animation set
  // there.
  if (req.start_time && *req.start_time < Status::NowTime) sprite->Advance(Status::NowTime - *req.start_time);
  return sprite;
}

// The sprite may be null, when the layer was first requested while hidden. ChangeLayerResFrameAnim
// has already cancelled the former quest.
void DrawObj::ScheduleHiddenStop(engine::AnimSprite* sprite) {
  timer_quest_ = GlobalTimerQuest::AddDelayTimer(
      [this, weak = engine::WeakRef<engine::AnimSprite>(sprite)] {
        // Cleared before the callback, as the owner may start another animation there and so store
        // a new quest in this field.
        timer_quest_ = QuestHandle{0};
        if (scene_obj_) scene_obj_->OnMainAnimateCallback(weak.Get(), engine::AnimEvent::Stop, 0);
      },
      kHiddenStopDelay);
}

// Works on a copy because each request writes to the cache, and an owner told of an event may add
// to it.
void DrawObj::ReplayAnimations() {
  std::vector<LayerAnimRequest> requests;
  requests.reserve(anim_cache_.size());
  for (const auto& [key, req] : anim_cache_) requests.push_back(req);
  for (const LayerAnimRequest& req : requests) ChangeLayerResFrameAnim(req);
}

void DrawObj::AttachNode(engine::RefPtr<engine::Node> node, std::optional<engine::Vec2> position, int group, int layer,
                         bool keep) {
  if (!node) return;
  engine::Node* core = GetCoreNode(group);
  node->RemoveFromParent(false);  // the RefPtr held here keeps it across the move
  core->AddChild(node, layer, layer);
  // A node attached to a hidden object comes in hidden, unless its layer does not follow the
  // object's visibility.
  if (!visible_ && CanVisible(group, layer)) node->SetVisible(false);
  if (position) node->SetPosition(*position);
  if (group == GRQ_SHADOW && layer == InnerLayerType::Shadow) shadow_sprite_ = node;
  if (keep) render_group_child_[group][layer] = std::move(node);
}

void DrawObj::SetPos(double x, double y) {
  core_pos_ = {x, y};
  for (auto& [group, node] : core_nodes_) node->SetPosition(core_pos_);
  // Re-sorting the siblings costs their number; a walk along one row keeps its depth.
  const int depth = SaturatedInt(-y);
  if (depth != base_zorder_ || !depth_set_) SetLocalZOrder(depth);
}

void DrawObj::SetZorderOffest(int offset) {
  zorder_offest_ = offset;
  if (depth_set_) SetLocalZOrder(base_zorder_);
}

// The base is kept apart from the offset so that offsets do not pile up: base -100 with offset 5
// gives -95, and a later offset of 8 gives -92. The sum is taken in double to avoid int overflow.
void DrawObj::SetLocalZOrder(int z) {
  base_zorder_ = z;
  zorder_ = SaturatedInt(static_cast<double>(z) + zorder_offest_);
  depth_set_ = true;
  // In a window the core nodes keep their groups' order: the shadow stays under the body.
  if (is_use_ui_container_) return;
  if (auto it = core_nodes_.find(GRQ_SCENE_OBJ); it != core_nodes_.end()) it->second->SetLocalZOrder(zorder_);
}

void DrawObj::ShowSceneChild(engine::Node* child, bool flag) {
  child->SetVisible(flag);
  if (flag) return;
  // Only a sprite with a cached request is stopped, since a replay can start it again; others are
  // merely hidden.
  if (!anim_cache_.count(AnimKey(GRQ_SCENE_OBJ, InnerActionLayerIDMap::Get(child->GetTag())))) return;
  if (auto* sprite = dynamic_cast<engine::AnimSprite*>(child)) sprite->Stop();
}

void DrawObj::SetVisible(bool flag) {
  if (flag == visible_) return;
  // Set before the children are touched, so an animation the owner asks for meanwhile already
  // meets the new state.
  visible_ = flag;
  for (auto& [group, node] : core_nodes_) {
    if (group == GRQ_SCENE_OBJ) {
      // A stopped body tells its owner at once, who may ask for another animation meanwhile.
      const std::vector<engine::RefPtr<engine::Node>> children = node->GetChildren();
      for (const engine::RefPtr<engine::Node>& child : children)
        if (CanVisible(group, child->GetTag())) ShowSceneChild(child.get(), flag);
    } else if (CanVisible(group, 0)) {
      node->SetVisible(flag);
    }
  }
  // Comes last and also creates the sprites that were requested while hidden and exist only in the
  // cache.
  if (flag) ReplayAnimations();
}

// Passes over CanVisible, so the shadow, name and titles follow too. There is no early return for
// an unchanged flag, because those layers may differ from it.
void DrawObj::SetAllVisible(bool flag) {
  visible_ = flag;
  for (auto& [group, node] : core_nodes_) {
    if (group == GRQ_SCENE_OBJ) {
      const std::vector<engine::RefPtr<engine::Node>> children = node->GetChildren();
      for (const engine::RefPtr<engine::Node>& child : children) ShowSceneChild(child.get(), flag);
    } else {
      node->SetVisible(flag);
    }
  }
  if (shadow_sprite_) shadow_sprite_->SetVisible(flag);
}

void DrawObj::SetOpacity(int value) {
  // Clamped before the comparison, so 300 on a fully opaque object changes nothing.
  value = std::clamp(value, 0, 255);
  if (value == opacity_) return;
  opacity_ = value;
  for (auto& [group, layers] : render_group_child_)
    for (auto& [layer, node] : layers)
      if (CanOpacity(group, layer)) node->SetOpacity(value);
}

// `force` also scales the NotScaleLayer children of the scene-object group. Children get the plain
// scale, without the factor of their request.
void DrawObj::SetScale(double scale, bool force) {
  scale_ = scale;
  for (auto& [group, node] : core_nodes_) {
    if (group == GRQ_SCENE_OBJ) {
      for (const engine::RefPtr<engine::Node>& child : node->GetChildren())
        if (force || CanScale(group, child->GetTag())) child->SetScale(scale);
    } else if (CanScale(group, 0)) {
      node->SetScale(scale);
    }
  }
}

void DrawObj::SetBodyScale(double scale) {
  scale_ = scale;
  ReplayAnimations();
}

void DrawObj::SetRotation(double angle) {
  rotation_ = angle;
  if (auto it = core_nodes_.find(GRQ_SCENE_OBJ); it != core_nodes_.end()) it->second->SetRotation(angle);
}

void DrawObj::SetColor(engine::Color3B colour) {
  if (colour == color_) return;
  color_ = colour;
  // Back to no tint draws the layers in their own colours.
  const engine::Color3B applied = colour == kNoTint ? engine::Color3B{} : colour;
  for (auto& [group, layers] : render_group_child_)
    for (auto& [layer, node] : layers)
      if (CanSetColor(group, layer)) node->SetColor(applied);
}

// Moves layers by the difference, which keeps their own placement: a layer at y 10 goes to 40 for
// offset 30, then to 30 for offset 20. The shadow group stays put.
void DrawObj::SetHeightOffset(double pixels) {
  const double diff = pixels - height_offset_;
  if (diff == 0) return;
  height_offset_ = pixels;
  for (auto& [group, layers] : render_group_child_) {
    if (!HasHeightOffset(group)) continue;
    for (auto& [layer, node] : layers) node->SetPositionY(node->GetPosition().y + diff);
  }
}

// Gives 0 until a main sprite has been made.
double DrawObj::GetHeight() const {
  return main_animate_ ? main_animate_->GetContentSize().height + height_offset_ : 0;
}

// The point is made relative to the core node: x 110 with the object at 100 is tested as 10.
// Without a main sprite nothing is hit.
bool DrawObj::IsClick(double x, double y) const {
  return main_animate_ && main_animate_->IsClick({x - core_pos_.x, y - core_pos_.y});
}

// Reaches animation sprites and images; other kinds of node keep their look.
void DrawObj::MakeGray(bool flag) {
  for (auto& [group, layers] : render_group_child_) {
    for (auto& [layer, node] : layers) {
      if (auto* sprite = dynamic_cast<engine::AnimSprite*>(node.get())) sprite->MakeGray(flag);
      else if (auto* image = dynamic_cast<engine::ImageView*>(node.get())) image->SetGrey(flag);
    }
  }
}

void DrawObj::SetAllFrameInterval(double seconds) {
  for (auto& [group, layers] : render_group_child_)
    for (auto& [layer, node] : layers)
      if (auto* sprite = dynamic_cast<engine::AnimSprite*>(node.get())) sprite->SetFrameInterval(seconds);
}

// Tells which layers follow the object's own visibility. The shadow and the group after the scene
// objects do not; selection, name and title do so only during a story, so hiding a body normally
// leaves its name. Whole groups are asked with layer 0.
bool DrawObj::CanVisible(int group, int layer) {
  if (group == GRQ_SHADOW || group == GRQ_SCENE_OBJ + 1) return false;
  if (group == GRQ_SCENE_OBJ &&
      (layer == InnerLayerType::Select || layer == InnerLayerType::Name || layer == InnerLayerType::Title))
    return StoryPlaying();
  return true;
}

bool DrawObj::CanOpacity(int group, int layer) {
  return !(group == GRQ_SCENE_OBJ + 1 && layer == InnerLayerType::AutoEffect);
}

bool DrawObj::CanScale(int group, int layer) { return !(group == GRQ_SCENE_OBJ && NotScaleLayer::Has(layer)); }

// Tints only inner layers 40 to 60 of the scene-object group, both ends included.
bool DrawObj::CanSetColor(int group, int layer) { return group == GRQ_SCENE_OBJ && layer >= 40 && layer <= 60; }

bool DrawObj::HasHeightOffset(int group) { return group != GRQ_SHADOW; }

// The one layer whose sprite gives the height and the click area, and whose events go to the owner
// unasked.
bool DrawObj::IsMain(int group, int layer) { return group == GRQ_SCENE_OBJ && layer == InnerLayerType::Main; }
