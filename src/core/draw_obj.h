#pragma once
// The drawing of one scene object: a core node per render group it uses (made on first use, all
// at the object's position), and within a group numbered layers — the body's animated sprite on
// the main layer, the shadow in the shadow group, the name label over the body. The depth order
// follows the position: objects lower on the screen draw in front.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/render_group.h"
#include "engine/anim_sprite.h"
#include "engine/node.h"

// Layers of a scene object within its groups; a higher layer draws over a lower one.
namespace InnerLayerType {
inline constexpr int Shadow = 1;   // in GRQ_SHADOW
inline constexpr int Select = 10;  // the selection marker, under the body
inline constexpr int Main = 50;    // the body, in GRQ_SCENE_OBJ
inline constexpr int Name = 100;   // the name label, in GRQ_SCENE_OBJ
inline constexpr int Title = 110;  // titles over the name
}  // namespace InnerLayerType

// The object a DrawObj draws; it hears the events of the main layer's sprite.
class DrawObjOwner {
 public:
  virtual ~DrawObjOwner() = default;
  virtual void OnMainAnimateCallback(engine::AnimSprite* sprite, engine::AnimEvent event, int value) = 0;
};

class DrawObj {
 public:
  static constexpr double kDefaultSecondsPerFrame = 0.15;

  // Drawn in the stage's game scene, or inside a window's container when one is given.
  explicit DrawObj(DrawObjOwner* owner, engine::Node* ui_container = nullptr);
  // The core nodes go to the node cleaner, their layers with them.
  ~DrawObj();
  DrawObj(const DrawObj&) = delete;
  DrawObj& operator=(const DrawObj&) = delete;

  // Names the object's node in GRQ_SCENE_OBJ, by which tests and scripts find it.
  void SetName(std::string name);

  // Starts or changes the animation of a layer (its sprite is made once and kept); an empty path
  // or name stops the layer's sprite where it is. Loops absent play without end.
  engine::AnimSprite* ChangeLayerResFrameAnim(int group, int layer, const std::string& path, const std::string& name,
                                              bool flip = false, std::optional<double> seconds_per_frame = {},
                                              std::optional<int> loops = {});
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

  // Moves every core node; the depth order becomes -y.
  void SetPos(double x, double y);
  engine::Vec2 GetPos() const { return core_pos_; }
  void SetLocalZOrder(int z);
  int GetLocalZOrder() const { return zorder_; }

  // Shows or hides the layers that follow the object's visibility: everything but the shadow
  // and, in GRQ_SCENE_OBJ, the selection marker, the name and the titles.
  void SetVisible(bool flag);
  bool IsVisible() const { return visible_; }
  // Whether the layer follows SetVisible.
  static bool CanVisible(int group, int layer);
  // The main sprite's height; 0 before it has a picture.
  double GetHeight() const;

 private:
  DrawObjOwner* scene_obj_;
  engine::Node* is_use_ui_container_;
  std::shared_ptr<DrawObjOwner*> owner_link_;  // what the sprites' listeners reach the owner by
  engine::Vec2 core_pos_;
  std::string name_;
  std::map<int, engine::RefPtr<engine::Node>> core_nodes_;
  std::map<int, std::map<int, engine::RefPtr<engine::Node>>> render_group_child_;
  engine::RefPtr<engine::AnimSprite> main_animate_;
  engine::RefPtr<engine::Node> shadow_sprite_;
  int zorder_ = 0;
  bool visible_ = true;
  bool depth_set_ = false;
};
