/*
 * Keeps the scene tree: a parent owns its children through RefPtr, while parent_ is a bare pointer
 * that adding, detaching and destruction keep in step. Siblings are ordered by z and then by a
 * global arrival counter. Transforms are computed on demand behind dirty flags, and hit tests and
 * space conversions go through the cached world transform. StepActions advances the actions; while
 * it walks the list, stopping an action only marks it, and the sweep at the end removes it.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action.h"
#include "engine/log.h"
#include "engine/rotation.h"

namespace engine {
namespace {
// One counter for all nodes, so a later arrival has the larger number whichever parent it is
// under.
uint64_t g_arrival = 0;
}  // namespace

RefPtr<Node> Node::Create() { return MakeRef<Node>(); }

Node::Node() : arrival_(++g_arrival) {}

Node::~Node() {
  for (auto& a : actions_) a->Stop();
  actions_.clear();
  if (manager_) manager_->Forget(this);
  for (auto& c : children_) {
    // A child that someone else still holds outlives this node, so its back pointer is cleared and
    // its cached world transform marked stale.
    c->parent_ = nullptr;
    c->WorldChanged();
  }
}

// Clamped before the narrowing cast: 300 becomes 255 instead of wrapping to 44.
void Node::SetOpacity(int opacity) { opacity_ = static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }

double Node::GetDisplayedAlpha() const {
  double a = 1;
  for (const Node* n = this; n; n = n->parent_) a *= n->opacity_ / 255.0;
  return a;
}

// Rounded once, after the whole product: opacity 128 under a parent of 128 gives 64.25, so 64.
uint8_t Node::GetDisplayedOpacity() const { return static_cast<uint8_t>(std::lround(GetDisplayedAlpha() * 255.0)); }

bool Node::IsVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

void Node::InsertSorted(RefPtr<Node> child) {
  // The child's arrival is the newest, so it goes after every sibling of equal z.
  int z = child->z_order_;
  // upper_bound stops at the first sibling with a greater z: a new 0 among 0, 0, 5 goes to index
  // 2.
  auto it = std::upper_bound(children_.begin(), children_.end(), z,
                             [](int zz, const RefPtr<Node>& c) { return zz < c->z_order_; });
  children_.insert(it, std::move(child));
}

void Node::SetLocalZOrder(int z) {
  z_order_ = z;
  arrival_ = ++g_arrival;
  if (!parent_) return;
  auto& sib = parent_->children_;
  auto it = std::find(sib.begin(), sib.end(), this);
  if (it == sib.end()) return;
  // Rotate the child into place instead of erasing and inserting: a scene full of moving objects
  // re-sorts many siblings a frame, each by a short distance.
  const auto above = [](int zz, const RefPtr<Node>& c) { return zz < c->z_order_; };
  // The child already carries its new z, so the searches leave it out and cover only the still
  // sorted part on one side. The neighbour before it decides the side: in 0, 2, 5, when the 5
  // becomes 1, the 2 is above it, and the rotation gives 0, 1, 2.
  if (it != sib.begin() && (*(it - 1))->z_order_ > z) {
    // Earlier now: before the first earlier sibling above z (every later one is above it too).
    std::rotate(std::upper_bound(sib.begin(), it, z, above), it, it + 1);
  } else {
    // Later or in place: after every later sibling of z or below, as the newest arrival.
    std::rotate(it, it + 1, std::upper_bound(it + 1, sib.end(), z, above));
  }
}

// A child that has a parent is refused with an error and stays where it is, so moving a node means
// removing it first.
void Node::AddChild(RefPtr<Node> child, int z) {
  if (!child || child.get() == this) return;
  if (child->parent_) {
    ErrorLog("Node::AddChild: child \"", child->name_, "\" already has a parent");
    return;
  }
  child->parent_ = this;
  child->z_order_ = z;
  child->arrival_ = ++g_arrival;
  // Its world transform may have been cached while it had no parent.
  child->WorldChanged();
  InsertSorted(std::move(child));
}

void Node::AddChild(RefPtr<Node> child, int z, int tag) {
  if (child) child->tag_ = tag;
  AddChild(std::move(child), z);
}

void Node::AddChild(RefPtr<Node> child, int z, std::string name) {
  if (child) child->name_ = std::move(name);
  AddChild(std::move(child), z);
}

Node* Node::GetChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Node* Node::GetChildByTag(int tag) const {
  for (const auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

// Each child is tested before its own subtree, and that subtree before the next sibling; the first
// match in this order wins.
Node* Node::FindDescendantByName(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* n = c->FindDescendantByName(name)) return n;
  }
  return nullptr;
}

void Node::DetachChild(std::size_t index, bool cleanup) {
  // Holding the child here keeps it alive through the erase and its cleanup, which runs when it is
  // already out of the tree. The index must be valid.
  RefPtr<Node> child = std::move(children_[index]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->parent_ = nullptr;
  child->WorldChanged();
  if (cleanup) child->Cleanup();
}

void Node::RemoveFromParent(bool cleanup) {
  // The parent may hold the last reference, so this node can be gone when the call returns.
  if (parent_) parent_->RemoveChild(this, cleanup);
}

void Node::RemoveChild(Node* child, bool cleanup) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      DetachChild(i, cleanup);
      return;
    }
  }
}

void Node::RemoveAllChildren(bool cleanup) {
  std::vector<RefPtr<Node>> kids;
  // The list is emptied first, so children that cleanup code adds to this node are kept and do not
  // disturb the loop.
  kids.swap(children_);
  for (auto& c : kids) {
    c->parent_ = nullptr;
    c->WorldChanged();
    if (cleanup) c->Cleanup();
  }
}

void Node::Cleanup() {
  // Code run by the cleanup may drop the last outside reference to this node.
  RefPtr<Node> guard(this);
  StopAllActions();
  UnscheduleUpdate();
  OnCleanup();
  // A child's cleanup may run code that edits this list.
  std::vector<RefPtr<Node>> kids = children_;
  for (auto& c : kids) c->Cleanup();
}

Node* Node::GetRoot() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

bool Node::IsInScene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // Only the mark on the topmost node counts.
  return n->scene_root_;
}

void Node::UpdateLocalTransform() const {
  double c = 1, s = 0;
  if (rotation_ != 0) {
    const double rad = rotation_ * std::numbers::pi / 180.0;
    c = std::cos(rad);
    s = std::sin(rad);
  }
  const double ax = anchor_.x * size_.width, ay = anchor_.y * size_.height;
  // translate(position) * rotate clockwise * scale * translate(-anchor)
  Transform& t = local_;
  t.a = c * scale_x_;
  // The minus makes the turn clockwise with y up: at 90 degrees the point (1, 0) maps to (0, -1).
  t.b = -s * scale_x_;
  t.c = s * scale_y_;
  t.d = c * scale_y_;
  // Chosen so that the anchor lands on position_: a 100 by 50 node at (200, 100) with anchor (0.5,
  // 0.5), unscaled and unrotated, gets tx = 200 - 50 = 150 and ty = 100 - 25 = 75.
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  local_dirty_ = false;
}

const Transform& Node::NodeToWorldTransform() const {
  if (world_dirty_) {
    // The recursion brings the ancestors up to date before this node is marked clean. WorldChanged
    // relies on that when it stops at a node already marked.
    world_ = parent_ ? parent_->NodeToWorldTransform() * NodeToParentTransform() : NodeToParentTransform();
    world_dirty_ = false;
  }
  return world_;
}

Vec2 Node::ConvertToNodeSpace(Vec2 world) const { return NodeToWorldTransform().Inverse().Apply(world); }
Vec2 Node::ConvertToWorldSpace(Vec2 local) const { return NodeToWorldTransform().Apply(local); }

Rect Node::GetBoundingBox() const { return NodeToParentTransform().ApplyRect(Rect(0, 0, size_.width, size_.height)); }

Rect Node::GetBoundingBoxInWorld() const {
  return NodeToWorldTransform().ApplyRect(Rect(0, 0, size_.width, size_.height));
}

// Tested in the node's own space, so rotation and scale are taken into account. The edges count as
// inside.
bool Node::HitTest(Vec2 world) const {
  Transform inv = NodeToWorldTransform().Inverse();
  if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return false;  // collapsed (scale 0)
  Vec2 p = inv.Apply(world);
  return p.x >= 0 && p.y >= 0 && p.x <= size_.width && p.y <= size_.height;
}

void Node::NotifyTouch(TouchPhase phase, const Touch& t) {
  if (listeners_ && listeners_->touch) {
    auto fn = listeners_->touch;  // the listener may replace itself
    fn(this, phase, t);
  }
}

void Node::NotifyClick() {
  if (listeners_ && listeners_->click) {
    auto fn = listeners_->click;
    fn(this);
  }
}

bool Node::OnTouchBegan(const Touch& t) {
  if (!HitTest(t.location)) return false;
  NotifyTouch(TouchPhase::Began, t);
  return true;
}

void Node::OnTouchMoved(const Touch& t) { NotifyTouch(TouchPhase::Moved, t); }

void Node::OnTouchEnded(const Touch& t) {
  // The Ended listener may remove this node, which is still used for the click test below.
  RefPtr<Node> guard(this);
  NotifyTouch(TouchPhase::Ended, t);
  // Checked after the Ended listener has run, so a listener that hides the node also prevents the
  // click.
  if (HitTest(t.location) && IsVisibleInTree()) NotifyClick();
}

void Node::OnTouchCancelled(const Touch& t) { NotifyTouch(TouchPhase::Cancelled, t); }

// --- actions -------------------------------------------------------------------------------

void Node::EnsureRegistered() {
  if (manager_) return;
  ActionManager* m = ActionManager::Current();
  if (!m) {
    // One line per process, however many nodes lack a manager; the next RunAction or
    // ScheduleUpdate on the node looks for one again.
    if (logging::FirstTime("node-no-action-manager")) ErrorLog("Node: no ActionManager; actions will not run");
    return;
  }
  m->Register(this);
}

Action* Node::RunAction(RefPtr<Action> action) {
  if (!action) return nullptr;
  // Taken before the move empties the argument. The returned pointer is borrowed: the node's list
  // holds the reference.
  Action* raw = action.get();
  actions_.push_back(std::move(action));
  EnsureRegistered();
  raw->StartWithTarget(this);
  return raw;
}

void Node::StopAllActions() {
  // StepActions is walking the list by index, so the actions are only marked and its final sweep
  // removes them.
  if (stepping_actions_) {
    for (auto& a : actions_) a->Stop();
    return;
  }
  // Moved out first, so code run by Stop finds an empty list and cannot upset this loop.
  auto list = std::move(actions_);
  actions_.clear();
  for (auto& a : list) a->Stop();
}

void Node::StopAction(Action* action) {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].get() != action) continue;
    RefPtr<Action> keep = actions_[i];
    keep->Stop();
    if (!stepping_actions_) actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void Node::StopActionByTag(int tag) {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Stopped actions can stay in the list until the sweep, so a search by tag has to pass over
    // them.
    if (actions_[i]->GetTag() == tag && !actions_[i]->IsStopped()) {
      StopAction(actions_[i].get());
      return;
    }
  }
}

Action* Node::GetActionByTag(int tag) const {
  for (const auto& a : actions_)
    if (a->GetTag() == tag && !a->IsStopped()) return a.get();
  return nullptr;
}

std::size_t Node::GetNumberOfRunningActions() const {
  std::size_t n = 0;
  for (const auto& a : actions_)
    if (!a->IsStopped()) ++n;
  return n;
}

void Node::ScheduleUpdate() {
  update_scheduled_ = true;
  EnsureRegistered();
}

// Clears the flag alone; the node stays registered with its manager.
void Node::UnscheduleUpdate() { update_scheduled_ = false; }

void Node::StepActions(double dt) {
  if (actions_.empty()) return;
  stepping_actions_ = true;
  // Actions started during this step wait for the next one.
  const std::size_t n = actions_.size();
  for (std::size_t i = 0; i < n && i < actions_.size(); ++i) {
    // A reference of its own, because a step may start actions and make the vector reallocate.
    RefPtr<Action> a = actions_[i];
    if (a->IsStopped()) continue;
    a->Step(dt);
    // A finished action is stopped here, which is what the sweep below looks for.
    if (!a->IsStopped() && a->IsDone()) a->Stop();
  }
  stepping_actions_ = false;
  std::erase_if(actions_, [](const RefPtr<Action>& a) { return a->IsStopped(); });
}

void NormaliseRotation(Node& node) {
  const double r = node.GetRotation();
  // Infinity or NaN has no remainder to fold, so the node is set upright.
  if (!std::isfinite(r)) {
    node.SetRotation(0);
    return;
  }
  // fmod keeps the sign, hence the correction after it: -450 gives -90 and then 270, while 725
  // gives 5 at once.
  double folded = std::fmod(r, 360.0);
  if (folded < 0) folded += 360.0;
  if (folded >= 360.0) folded = 0;  // -1e-17 + 360 rounds to 360
  node.SetRotation(folded);
}

}  // namespace engine
