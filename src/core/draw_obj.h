#pragma once
// The drawing of one scene object: a core node per render group it uses (made on first use, all
// at the object's position), and within a group numbered layers — the body's animated sprite on
// the main layer, the shadow in the shadow group, the name and titles over the body. The depth
// order follows the position: objects lower on the screen draw in front. Visibility, opacity,
// scale, tint and the height offset reach the layers each rule names (the Can* functions).
// Animation requests are remembered per layer, so a hidden or rescaled object replays them in
// step with when they started.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/draw_obj_layers.h"
#include "core/render_group.h"
#include "engine/anim_sprite.h"
#include "engine/node.h"
#include "runtime/timer_quest.h"

// The object a DrawObj draws; it hears the events of the main layer's sprite and of every layer
// whose request asked for them.
class DrawObjOwner {
 public:
  virtual ~DrawObjOwner() = default;
  virtual void OnMainAnimateCallback(engine::AnimSprite* sprite, engine::AnimEvent event, int value) = 0;
};

// One animation request, as ChangeLayerResFrameAnim takes it; absent values take the defaults.
struct LayerAnimRequest {
  int group = GRQ_SCENE_OBJ;
  int layer = InnerLayerType::Main;  // as passed: the sprite's z-order and tag
  std::string path;
  std::string name;
  bool flip = false;
  std::optional<double> seconds_per_frame;
  bool wants_events = false;
  std::optional<int> loops;
  std::optional<bool> pause_on_last_frame;
  std::optional<double> x, y;
  std::optional<double> scale_factor;
  std::optional<double> rotation;
  std::optional<double> start_time;  // client time the animation began, for replays
};

class DrawObj {
 public:
  // The palette's white (a warm off-white): the colour of an object that is not tinted.
  static constexpr engine::Color3B kNoTint{254, 255, 230};
  static constexpr double DEF_SCALE = 1;
  static constexpr double DEF_ROTATION = 0;
  static constexpr int DEF_OPACITY = 255;
  static constexpr bool DEF_VISIBLE = true;
  static constexpr double kDefaultSecondsPerFrame = 0.15;
  // A finite animation asked of a hidden object still reports its end this much later.
  static constexpr double kHiddenStopDelay = 0.5;

  // Drawn in the stage's game scene, or inside a window's container when one is given.
  explicit DrawObj(DrawObjOwner* owner, engine::Node* ui_container = nullptr);
  // The core nodes go to the node cleaner, their layers with them.
  ~DrawObj();
  DrawObj(const DrawObj&) = delete;
  DrawObj& operator=(const DrawObj&) = delete;

  // Names the object's node in GRQ_SCENE_OBJ, by which tests and scripts find it.
  void SetName(std::string name);

  // Starts, changes or stops the animation of a layer (its sprite is made once and kept); an
  // empty path or name stops the layer's sprite where it is. Null while the object is hidden.
  engine::AnimSprite* ChangeLayerResFrameAnim(int group, int layer, const std::string& path, const std::string& name,
                                              bool flip = false, std::optional<double> seconds_per_frame = {},
                                              bool wants_events = false, std::optional<int> loops = {},
                                              std::optional<bool> pause_on_last_frame = {},
                                              std::optional<double> x = {}, std::optional<double> y = {},
                                              std::optional<double> scale_factor = {},
                                              std::optional<double> rotation = {},
                                              std::optional<double> start_time = {});
  engine::AnimSprite* ChangeLayerResFrameAnim(const LayerAnimRequest& request);
  // The last request of a layer (keyed by group and inner layer), or null.
  const LayerAnimRequest* GetAnimRequest(int group, int inner_layer) const;

  // Moves a node into the group's core node at z-order and tag = layer; with keep it becomes
  // that layer's node. A node for GRQ_SHADOW at InnerLayerType::Shadow is the shadow.
  void AttachNode(engine::RefPtr<engine::Node> node, std::optional<engine::Vec2> position, int group = GRQ_SCENE_OBJ,
                  int layer = 0, bool keep = false);
  // The layer's node or null (the group's core node is made when missing).
  engine::Node* GetLayerNode(int group, int layer);
  // The group's core node, made on first use.
  engine::Node* GetCoreNode(int group);
  engine::AnimSprite* GetMainAnimate() const { return main_animate_.get(); }
  engine::Node* GetShadow() const { return shadow_sprite_.get(); }

  // Moves every core node; the depth order becomes -y (plus the offset).
  void SetPos(double x, double y);
  engine::Vec2 GetPos() const { return core_pos_; }
  void SetZorderOffest(int offset);
  void SetLocalZOrder(int z);
  // z + offset, the order of the GRQ_SCENE_OBJ core node among the other objects.
  int GetLocalZOrder() const { return zorder_; }

  // Shows or hides the layers that follow the object's visibility; showing replays the
  // remembered animations.
  void SetVisible(bool flag);
  bool IsVisible() const { return visible_; }
  // Shows or hides every layer, the shadow too, without replays.
  void SetAllVisible(bool flag);
  void SetOpacity(int value);
  int GetOpacity() const { return opacity_; }
  // Scales the layers that follow scale (every layer of GRQ_SCENE_OBJ with force).
  void SetScale(double scale, bool force = false);
  // Scales the animated layers, each by its own factor too, by replaying their requests.
  void SetBodyScale(double scale);
  double GetScale() const { return scale_; }
  void SetRotation(double angle);
  double GetRotation() const { return rotation_; }
  void SetColor(engine::Color3B colour);
  engine::Color3B GetColor() const { return color_; }
  void SetHeightOffset(double pixels);
  double GetHightOffest() const { return height_offset_; }
  // The main sprite's height plus the height offset; 0 without a main sprite.
  double GetHeight() const;
  // Whether the main sprite's current frame is hit at that point (in the object's parent space).
  bool IsClick(double x, double y) const;
  void MakeGray(bool flag);
  void SetAllFrameInterval(double seconds);

  // The layer rules; `layer` is the inner layer of animations, the given layer of nodes.
  static bool CanVisible(int group, int layer);
  static bool CanOpacity(int group, int layer);
  static bool CanScale(int group, int layer);
  static bool CanSetColor(int group, int layer);
  static bool HasHeightOffset(int group);
  static bool IsMain(int group, int layer);
  static int AnimKey(int group, int inner_layer) { return group * 100000 + inner_layer; }

 private:
  void ReplayAnimations();
  void ScheduleHiddenStop(engine::AnimSprite* sprite);
  // Hides or shows a GRQ_SCENE_OBJ child, stopping an animated one when hiding.
  void ShowSceneChild(engine::Node* child, bool flag);

  DrawObjOwner* scene_obj_;
  engine::Node* is_use_ui_container_;
  std::shared_ptr<DrawObjOwner*> owner_link_;  // what the sprites' listeners reach the owner by
  engine::Vec2 core_pos_;
  std::string name_;
  std::map<int, engine::RefPtr<engine::Node>> core_nodes_;
  std::map<int, std::map<int, engine::RefPtr<engine::Node>>> render_group_child_;
  engine::RefPtr<engine::AnimSprite> main_animate_;
  engine::RefPtr<engine::Node> shadow_sprite_;
  std::map<int, LayerAnimRequest> anim_cache_;
  double scale_ = DEF_SCALE;
  double rotation_ = DEF_ROTATION;
  int opacity_ = DEF_OPACITY;
  bool visible_ = DEF_VISIBLE;
  engine::Color3B color_ = kNoTint;
  double height_offset_ = 0;
  int zorder_offest_ = 0;
  int base_zorder_ = 0;
  int zorder_ = 0;
  bool depth_set_ = false;
  TimerHandle timer_quest_;
};
