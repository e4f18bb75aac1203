#pragma once
// The scene-graph node. Children are kept sorted by (local z-order, arrival); positions are
// in the parent's space, rotation is in degrees clockwise, the anchor may lie outside [0, 1].
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;
struct DrawState;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
  int id = 0;
  Vec2 location;  // scene-root (screen) space
  Vec2 start;
  Vec2 previous;
};

class Node : public Ref {
 public:
  using TouchListener = std::function<void(Node*, TouchPhase, const Touch&)>;
  using ClickListener = std::function<void(Node*)>;

  static RefPtr<Node> Create();
  Node();
  ~Node() override;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int GetTag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  Vec2 GetPosition() const { return position_; }
  void SetPosition(Vec2 p) {
    position_ = p;
    TransformChanged();
  }
  void SetPosition(double x, double y) { SetPosition(Vec2{x, y}); }
  void SetPositionX(double x) { SetPosition(Vec2{x, position_.y}); }
  void SetPositionY(double y) { SetPosition(Vec2{position_.x, y}); }
  Vec2 GetAnchorPoint() const { return anchor_; }
  void SetAnchorPoint(Vec2 a) {
    anchor_ = a;
    TransformChanged();
  }
  Size GetContentSize() const { return size_; }
  // The anchor is a fraction of the size, so the size moves the transform too.
  virtual void SetContentSize(Size s) {
    size_ = s;
    TransformChanged();
  }
  double GetScaleX() const { return scale_x_; }
  double GetScaleY() const { return scale_y_; }
  void SetScale(double s) {
    scale_x_ = scale_y_ = s;
    TransformChanged();
  }
  void SetScaleX(double s) {
    scale_x_ = s;
    TransformChanged();
  }
  void SetScaleY(double s) {
    scale_y_ = s;
    TransformChanged();
  }
  double GetRotation() const { return rotation_; }
  void SetRotation(double degrees) {
    rotation_ = degrees;
    TransformChanged();
  }

  uint8_t GetOpacity() const { return opacity_; }
  void SetOpacity(int opacity);
  // The product of the opacities along the ancestors (0..1), and the same as 0..255.
  double GetDisplayedAlpha() const;
  uint8_t GetDisplayedOpacity() const;
  Color3B GetColor() const { return color_; }
  void SetColor(Color3B c) { color_ = c; }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  // Visible itself and through every ancestor.
  bool IsVisibleInTree() const;

  int GetLocalZOrder() const { return z_order_; }
  // Renews the arrival even when the value is unchanged, so the node comes last among equals.
  void SetLocalZOrder(int z);
  uint64_t GetArrival() const { return arrival_; }

  void AddChild(RefPtr<Node> child, int z = 0);
  void AddChild(RefPtr<Node> child, int z, int tag);
  void AddChild(RefPtr<Node> child, int z, std::string name);
  Node* GetParent() const { return parent_; }
  // Sorted by (z, arrival): the draw order among siblings.
  const std::vector<RefPtr<Node>>& GetChildren() const { return children_; }
  std::size_t GetChildrenCount() const { return children_.size(); }
  Node* GetChildByName(std::string_view name) const;
  Node* GetChildByTag(int tag) const;
  // Depth-first search of the whole subtree (not the node itself).
  Node* FindDescendantByName(std::string_view name) const;
  // cleanup = false keeps the node's actions and pending work; the caller's RefPtr keeps it alive.
  void RemoveFromParent(bool cleanup = true);
  void RemoveChild(Node* child, bool cleanup = true);
  void RemoveAllChildren(bool cleanup = true);
  // Stops actions, updates and pending loads of this node and its subtree.
  void Cleanup();
  // The top of the chain of parents.
  Node* GetRoot();
  // Under a scene group root (see GameScene).
  bool IsInScene() const;
  void MarkSceneRoot(bool v) { scene_root_ = v; }

  // Both kept until a change of position, anchor, size, scale or rotation (of the node, and for
  // the world transform of an ancestor) or of the parent.
  const Transform& NodeToParentTransform() const {
    if (local_dirty_) UpdateLocalTransform();
    return local_;
  }
  const Transform& NodeToWorldTransform() const;
  Vec2 ConvertToNodeSpace(Vec2 world) const;
  Vec2 ConvertToWorldSpace(Vec2 local) const;
  Rect GetBoundingBox() const;
  Rect GetBoundingBoxInWorld() const;

  void SetTouchEnabled(bool v) { touch_enabled_ = v; }
  bool IsTouchEnabled() const { return touch_enabled_; }
  void SetSwallowTouches(bool v) { swallow_ = v; }
  bool IsSwallowTouches() const { return swallow_; }
  // One listener of each kind; setting again replaces it.
  void AddTouchEventListener(TouchListener fn) { Listeners().touch = std::move(fn); }
  void AddClickEventListener(ClickListener fn) { Listeners().click = std::move(fn); }
  bool HasClickEventListener() const { return listeners_ && listeners_->click; }
  // Point in scene-root space inside the node's content rect.
  bool HitTest(Vec2 world) const;
  // Touch handling by the dispatcher. Began answers whether the node claims the touch.
  virtual bool OnTouchBegan(const Touch& t);
  virtual void OnTouchMoved(const Touch& t);
  virtual void OnTouchEnded(const Touch& t);
  virtual void OnTouchCancelled(const Touch& t);
  // Clips drawing and touches of the subtree to the content rect (layouts turn it on).
  bool ClipsChildren() const { return clipping_; }

  Action* RunAction(RefPtr<Action> action);
  void StopAllActions();
  void StopAction(Action* action);
  void StopActionByTag(int tag);
  Action* GetActionByTag(int tag) const;
  std::size_t GetNumberOfRunningActions() const;
  // Update(dt) is called once per ActionManager step while scheduled.
  void ScheduleUpdate();
  void UnscheduleUpdate();
  virtual void Update(double dt) {}

  virtual void Draw(Renderer& renderer, const DrawState& state) const {}
  // A short kind label for draw records and logs.
  virtual const char* Kind() const { return "Node"; }

  void SetUserObject(RefPtr<Ref> o) { user_object_ = std::move(o); }
  Ref* GetUserObject() const { return user_object_.get(); }

 protected:
  virtual void OnCleanup() {}
  void SetClipping(bool v) { clipping_ = v; }
  void NotifyTouch(TouchPhase phase, const Touch& t);
  void NotifyClick();

 private:
  friend class ActionManager;
  void InsertSorted(RefPtr<Node> child);
  void DetachChild(std::size_t index, bool cleanup);
  void StepActions(double dt);
  void EnsureRegistered();
  void TransformChanged() {
    local_dirty_ = true;
    WorldChanged();
  }
  // A clean world transform means every ancestor's is clean too, so marking stops at a node
  // already marked.
  void WorldChanged() {
    if (world_dirty_) return;
    world_dirty_ = true;
    for (const auto& c : children_) c->WorldChanged();
  }
  void UpdateLocalTransform() const;

  // What drawing reads of every node comes first, so a visit touches few cache lines.
  mutable Transform local_;
  std::vector<RefPtr<Node>> children_;
  int z_order_ = 0;
  uint8_t opacity_ = 255;
  bool visible_ = true;
  bool clipping_ = false;
  mutable bool local_dirty_ = true;
  mutable bool world_dirty_ = true;
  Size size_;
  Color3B color_;
  bool touch_enabled_ = false;
  bool swallow_ = true;
  bool scene_root_ = false;
  bool update_scheduled_ = false;
  bool stepping_actions_ = false;
  int tag_ = -1;
  Vec2 position_;
  Vec2 anchor_;
  double scale_x_ = 1, scale_y_ = 1;
  double rotation_ = 0;
  std::string name_;
  uint64_t arrival_ = 0;
  mutable Transform world_;
  Node* parent_ = nullptr;
  std::vector<RefPtr<Action>> actions_;
  ActionManager* manager_ = nullptr;
  std::size_t manager_slot_ = 0;
  // Apart from the node: few nodes have listeners, and every node is drawn.
  struct NodeListeners {
    TouchListener touch;
    ClickListener click;
  };
  NodeListeners& Listeners() {
    if (!listeners_) listeners_ = std::make_unique<NodeListeners>();
    return *listeners_;
  }
  std::unique_ptr<NodeListeners> listeners_;
  RefPtr<Ref> user_object_;
};

// Calls fn(node) for the subtree in draw order: children below zero, the node, the others.
template <class F>
void VisitInDrawOrder(Node* node, F&& fn) {
  const auto& kids = node->GetChildren();
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->GetLocalZOrder() < 0; ++i) VisitInDrawOrder(kids[i].get(), fn);
  fn(node);
  for (; i < kids.size(); ++i) VisitInDrawOrder(kids[i].get(), fn);
}

}  // namespace engine
