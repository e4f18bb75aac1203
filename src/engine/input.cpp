#include "engine/input.h"

#include <algorithm>

#include "engine/game_scene.h"
#include "engine/list_view.h"

namespace engine {
namespace {
// Inside every clipping ancestor (point in scene-root space).
bool InsideClips(const Node* n, Vec2 p) {
  for (const Node* a = n->GetParent(); a; a = a->GetParent())
    if (a->ClipsChildren() && !a->HitTest(p)) return false;
  return !n->ClipsChildren() || n->HitTest(p);
}

bool StillLive(const Node* n) { return n->IsInScene() && n->IsVisibleInTree(); }

bool Inside(const Node* n, const Node* container) {
  for (const Node* a = n ? n->GetParent() : nullptr; a; a = a->GetParent())
    if (a == container) return true;
  return false;
}

}  // namespace

InputDispatcher::ListenerId InputDispatcher::AddFixedPriorityListener(int priority, TouchListener l) {
  ListenerId id = next_id_++;
  Fixed f{id, priority, std::move(l)};
  auto it =
      std::upper_bound(fixed_.begin(), fixed_.end(), priority, [](int p, const Fixed& e) { return p < e.priority; });
  fixed_.insert(it, std::move(f));
  return id;
}

void InputDispatcher::RemoveTouchListener(ListenerId id) {
  std::erase_if(fixed_, [id](const Fixed& f) { return f.id == id; });
}

const InputDispatcher::Fixed* InputDispatcher::FindFixed(ListenerId id) const {
  for (const auto& f : fixed_)
    if (f.id == id) return &f;
  return nullptr;
}

Touch InputDispatcher::ForClaim(const Touch& t, const Claim& c) const {
  if (!c.world) return t;
  Touch w = t;
  w.location = scene_.ScreenToWorld(t.location);
  w.start = scene_.ScreenToWorld(t.start);
  w.previous = scene_.ScreenToWorld(t.previous);
  return w;
}

void InputDispatcher::TouchBegan(int id, Vec2 screen) {
  if (touches_.count(id)) TouchCancelled(id);
  Active& act = touches_[id];
  act.touch = Touch{id, screen, screen, screen};

  // Scene-graph listeners, topmost first. VisitInDrawOrder lists a subtree bottom-up, so each
  // group's list is reversed; hidden subtrees are skipped (IsVisible checked on the way down).
  targets_.clear();
  const auto& groups = scene_.Groups();
  for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
    std::size_t first = targets_.size();
    Node* root = g->second.root.get();
    std::function<void(Node*)> walk = [&](Node* n) {
      if (!n->IsVisible()) return;
      const auto& kids = n->GetChildren();
      std::size_t i = 0;
      for (; i < kids.size() && kids[i]->GetLocalZOrder() < 0; ++i) walk(kids[i].get());
      if (n->IsTouchEnabled()) targets_.push_back({RefPtr<Node>(n), g->second.world});
      for (; i < kids.size(); ++i) walk(kids[i].get());
    };
    walk(root);
    std::reverse(targets_.begin() + static_cast<std::ptrdiff_t>(first), targets_.end());
  }
  std::vector<Target> targets;
  targets.swap(targets_);  // callbacks may start a nested dispatch

  const Touch screen_touch = act.touch;
  for (auto& tg : targets) {
    Node* n = tg.node.get();
    if (!StillLive(n)) continue;
    Claim c{tg.node, tg.world, 0};
    Touch t = ForClaim(screen_touch, c);
    if (!InsideClips(n, t.location)) continue;
    if (!n->OnTouchBegan(t)) continue;
    auto it = touches_.find(id);
    if (it == touches_.end()) return;  // cancelled from inside the callback
    it->second.claims.push_back(c);
    if (n->IsSwallowTouches()) {
      ClaimScroller(id, n, tg.world, t);
      return;
    }
  }
  // Fixed-priority listeners, lowest number first; copied since callbacks may edit the list.
  std::vector<ListenerId> ids;
  ids.reserve(fixed_.size());
  for (const auto& f : fixed_) ids.push_back(f.id);
  for (ListenerId lid : ids) {
    const Fixed* f = FindFixed(lid);
    if (!f || !f->l.began) continue;
    auto began = f->l.began;
    bool swallow = f->l.swallow;
    if (!began(screen_touch)) continue;
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.claims.push_back(Claim{nullptr, false, lid});
    if (swallow) return;
  }
  auto it = touches_.find(id);
  if (it != touches_.end() && it->second.claims.empty()) touches_.erase(it);
}

// A node inside a scrolling container takes a touch first; the nearest such container hears
// it too, so a drag that starts on a row's button still scrolls the list. Nodes that follow the
// finger themselves keep the touch to themselves.
void InputDispatcher::ClaimScroller(int id, Node* taker, bool world, const Touch& t) {
  if (dynamic_cast<ScrollView*>(taker) || dynamic_cast<Slider*>(taker)) return;
  ScrollView* scroller = nullptr;
  for (Node* a = taker->GetParent(); a && !scroller; a = a->GetParent()) scroller = dynamic_cast<ScrollView*>(a);
  if (!scroller || !scroller->IsTouchEnabled() || !StillLive(scroller) || !InsideClips(scroller, t.location)) return;
  RefPtr<Node> hold(scroller);
  if (!scroller->OnTouchBegan(t)) return;
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Claim c{hold, world, 0};
  c.scroller = true;
  it->second.claims.push_back(std::move(c));
}

// Once a container turns the touch into a drag, the nodes inside it lose their part of it.
void InputDispatcher::HandOverDrags(int id) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  std::vector<Claim> lost;
  for (const Claim& s : it->second.claims) {
    if (!s.scroller) continue;
    const auto* view = static_cast<const ScrollView*>(s.node.get());
    if (!view->IsDragging()) continue;
    for (const Claim& c : it->second.claims)
      if (!c.scroller && Inside(c.node.get(), view)) lost.push_back(c);
  }
  if (lost.empty()) return;
  std::erase_if(it->second.claims, [&](const Claim& c) {
    return std::any_of(lost.begin(), lost.end(), [&](const Claim& l) { return !c.scroller && l.node == c.node; });
  });
  const Touch t0 = it->second.touch;
  for (const Claim& c : lost) c.node->OnTouchCancelled(ForClaim(t0, c));
}

void InputDispatcher::TouchMoved(int id, Vec2 screen) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  it->second.touch.previous = it->second.touch.location;
  it->second.touch.location = screen;
  const Touch t0 = it->second.touch;
  std::vector<Claim> claims = it->second.claims;
  std::vector<char> drop(claims.size(), 0);
  for (std::size_t i = 0; i < claims.size(); ++i) {
    const Claim& c = claims[i];
    Touch t = ForClaim(t0, c);
    if (c.node) {
      if (!StillLive(c.node.get())) {
        drop[i] = 1;
        c.node->OnTouchCancelled(t);
        continue;
      }
      c.node->OnTouchMoved(t);
    } else if (const Fixed* f = FindFixed(c.fixed)) {
      if (f->l.moved) {
        auto fn = f->l.moved;
        fn(t);
      }
    }
  }
  it = touches_.find(id);
  if (it == touches_.end()) return;
  std::erase_if(it->second.claims, [&](const Claim& c) {
    for (std::size_t i = 0; i < claims.size(); ++i)
      if (drop[i] && claims[i].node == c.node && claims[i].fixed == c.fixed) return true;
    return false;
  });
  HandOverDrags(id);
}

void InputDispatcher::Finish(int id, Vec2 screen, bool cancelled) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Active act = std::move(it->second);
  touches_.erase(it);
  if (!cancelled) {
    act.touch.previous = act.touch.location;
    act.touch.location = screen;
  }
  for (const Claim& c : act.claims) {
    Touch t = ForClaim(act.touch, c);
    if (c.node) {
      // A container that only looked on never turns the touch into a tap of its own.
      const bool looked_on = c.scroller && !static_cast<const ScrollView*>(c.node.get())->IsDragging();
      if (cancelled || looked_on || !StillLive(c.node.get())) c.node->OnTouchCancelled(t);
      else c.node->OnTouchEnded(t);
    } else if (const Fixed* f = FindFixed(c.fixed)) {
      auto fn = cancelled ? f->l.cancelled : f->l.ended;
      if (fn) fn(t);
    }
  }
}

void InputDispatcher::TouchEnded(int id, Vec2 screen) { Finish(id, screen, false); }
void InputDispatcher::TouchCancelled(int id) { Finish(id, {}, true); }

InputDispatcher::ListenerId InputDispatcher::AddKeyListener(KeyListener fn) {
  ListenerId id = next_id_++;
  keys_.emplace_back(id, std::move(fn));
  return id;
}

void InputDispatcher::RemoveKeyListener(ListenerId id) {
  std::erase_if(keys_, [id](const auto& p) { return p.first == id; });
}

void InputDispatcher::KeyPressed(KeyCode k) {
  auto copy = keys_;
  for (auto& [id, fn] : copy) fn(k, true);
}

void InputDispatcher::KeyReleased(KeyCode k) {
  auto copy = keys_;
  for (auto& [id, fn] : copy) fn(k, false);
}

InputDispatcher::ListenerId InputDispatcher::AddAccelerationListener(AccelerationListener fn) {
  ListenerId id = next_id_++;
  accel_.emplace_back(id, std::move(fn));
  return id;
}

void InputDispatcher::RemoveAccelerationListener(ListenerId id) {
  std::erase_if(accel_, [id](const auto& p) { return p.first == id; });
}

void InputDispatcher::Acceleration(double x, double y, double z) {
  if (!accel_enabled_) return;
  auto copy = accel_;
  for (auto& [id, fn] : copy) fn(x, y, z);
}

}  // namespace engine
