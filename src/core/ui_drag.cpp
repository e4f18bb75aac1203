/*
 * Lets a node be dragged by touch and dropped on another registered drag. A touch on the node
 * moves it, or a proxy supplied by a callback, to the drag layer; on release the manager looks for
 * a target under the finger, and the drag either flies back or completes at once. Completion first
 * returns the proxy, then tells the dragged side, then the target. Callbacks may delete the drag,
 * so code that continues after one checks a weak reference to alive_ before touching members. The
 * manager keeps plain pointers, which drags add and remove in their constructor and destructor.
 */
#include "core/ui_drag.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_math.h"
#include "core/render_group.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/log.h"

namespace {
// Calls a copy, so a callback that binds another (or clears itself) runs to its end.
template <class F, class... A>
void CallCopy(const F& fn, A&&... args) {
  if (!fn) return;
  F copy = fn;
  copy(std::forward<A>(args)...);
}
}  // namespace

// --- UiDrag ---------------------------------------------------------------------------------

UiDrag::UiDrag() {
  mgr_ = UiDragMgr::Instance;
  if (mgr_) mgr_->AddUiDrag(this);
  else if (engine::logging::FirstTime("uidrag-no-manager")) ErrorLog("UiDrag: no UiDragMgr; this drag hits nothing");
}

UiDrag::~UiDrag() {
  // Must come before ReleaseUi: ReturnProxy compares the proxy with ui_ to decide whether to put
  // the node back into its parent or discard it. SetUi follows the same order.
  AbandonDrag();
  ReleaseUi();
  if (mgr_) mgr_->RemoveUiDrag(this);
}

void UiDrag::ReleaseUi() {
  // The node may outlive the drag; its listener must not call into a drag that is gone.
  if (ui_) ui_->AddTouchEventListener(nullptr);
  ui_.reset();
}

void UiDrag::SetUi(engine::RefPtr<engine::Node> node, std::any source, std::string area_name,
                   std::optional<bool> need_call_back) {
  AbandonDrag();
  ReleaseUi();
  // Without a value the earlier choice stays in force.
  if (need_call_back) need_call_back_ = *need_call_back;
  ui_ = std::move(node);
  scale_ = ui_ ? ui_->GetScaleX() : 1;
  soucre_ = std::move(source);
  drag_area_name_ = std::move(area_name);
  // A node without a source, or set while locked, gets no listener and cannot start a drag, but
  // GetHitUiDrag can still find it as a target once it is unlocked.
  if (ui_ && soucre_.has_value() && !is_lock_) {
    ui_->SetTouchEnabled(true);
    ui_->AddTouchEventListener(
        [this](engine::Node*, engine::TouchPhase phase, const engine::Touch& touch) { TouchHandler(phase, touch); });
  }
}

void UiDrag::TouchHandler(engine::TouchPhase phase, const engine::Touch& touch) {
  if (!ui_ || (!soucre_.has_value() && is_lock_)) return;
  switch (phase) {
    case engine::TouchPhase::Began:
      // The lock stops new drags only; one already running with a source can still move and end.
      if (!is_lock_) OnTouchBegan(touch.location);
      break;
    case engine::TouchPhase::Moved:
      OnTouchMove(touch.location);
      break;
    case engine::TouchPhase::Ended:
      OnTouchEnd(touch.location, false);
      break;
    case engine::TouchPhase::Cancelled:
      OnTouchEnd(touch.location, true);
      break;
  }
}

void UiDrag::OnTouchBegan(engine::Vec2 world) {
  // A second touch during a drag or a fly-back would overwrite the saved parent and position, so
  // it is ignored.
  if (is_draging_ || is_fly_back_ing_) return;
  engine::Node* layer = mgr_ ? mgr_->GetDragLayer() : nullptr;
  if (!layer) {
    if (engine::logging::FirstTime("uidrag-no-layer")) ErrorLog("UiDrag: no drag layer; the drag does not start");
    return;
  }
  is_draging_ = true;
  ui_orgin_pos_ = ui_->GetPosition();
  ui_orgin_parent_.Reset(ui_->GetParent());
  orgin_world_pos_ = world;
  engine::RefPtr<engine::Node> proxy;
  if (touch_began_callback_) {
    std::weak_ptr<char> alive = alive_;
    TouchBeganCallback fn = touch_began_callback_;  // the callback may bind another
    proxy = fn();
    // The callback may also have abandoned this drag, for instance through SetUi, which clears
    // is_draging_.
    if (alive.expired() || !is_draging_) return;
  }
  // Without a proxy the node itself follows the finger, moved between parents alive.
  if (!proxy) proxy = ui_;
  proxy->RemoveFromParent(false);
  layer->AddChild(proxy);
  proxy->SetScale(scale_);
  proxy->SetPosition(world);
  drag_proxy_ui_.Reset(proxy.get());
}

void UiDrag::OnTouchMove(engine::Vec2 world) {
  if (!is_draging_) return;
  if (engine::Node* proxy = drag_proxy_ui_.Get()) proxy->SetPosition(world);
  CallCopy(touch_move_callback_);
}

void UiDrag::OnTouchEnd(engine::Vec2 world, bool cancelled) {
  if (!is_draging_) return;
  // Cleared before completion, so a callback that ends the touch again finds nothing to do.
  is_draging_ = false;
  std::weak_ptr<char> alive = alive_;
  OnDragComplete(world);
  if (alive.expired()) return;
  // Ended and cancelled touches share the same completion and differ only in this last callback.
  // When the proxy flies back, it runs as the flight starts, not when it lands.
  CallCopy(cancelled ? touch_cancle_callback_ : touch_end_callback_);
}

void UiDrag::OnDragComplete(engine::Vec2 world) {
  // Tested before the proxy is returned, with the finger's world position rather than the proxy's
  // bounds.
  std::optional<UiDragMgr::Hit> hit = mgr_ ? mgr_->GetHitUiDrag(this, world) : std::nullopt;
  is_week_drag_ = GameMath::GetDistance(world, orgin_world_pos_, true) < kWeakDragDistance;
  // A proxy that died meanwhile has nothing to fly.
  if (!hit && is_fly_back_on_hitnothing_ && need_call_back_ && drag_proxy_ui_.Get()) {
    FlyBack();
    return;
  }
  FlyBackComplete(hit ? hit->drag : nullptr, hit ? hit->point : engine::Vec2{});
}

void UiDrag::FlyBack() {
  engine::Node* proxy = drag_proxy_ui_.Get();
  is_fly_back_ing_ = true;
  proxy->StopAllActions();
  // The flight ends where the finger first touched; ReturnProxy then restores the node's exact
  // position in its parent.
  auto back = engine::Sequence::Create({engine::MoveTo::Create(kFlyBackSeconds, orgin_world_pos_),
                                        engine::CallFunc::Create([this] { FlyBackComplete(nullptr, {}); })});
  proxy->RunAction(back);
}

// Both references are reset before any node is touched, so a second call does nothing. If the
// original parent has died, the node itself stays without a parent, held by ui_.
void UiDrag::ReturnProxy() {
  engine::RefPtr<engine::Node> proxy = drag_proxy_ui_.Lock();
  engine::RefPtr<engine::Node> parent = ui_orgin_parent_.Lock();
  drag_proxy_ui_.Reset();
  ui_orgin_parent_.Reset();
  if (!proxy) return;
  // A fly-back still running must never reach a drag that is gone.
  proxy->StopAllActions();
  if (proxy == ui_) {
    proxy->RemoveFromParent(false);
    if (parent) {
      parent->AddChild(proxy);
      proxy->SetPosition(ui_orgin_pos_);
    }
  } else {
    proxy->RemoveFromParent();
  }
}

// Ends a drag or fly-back without running any callback.
void UiDrag::AbandonDrag() {
  ReturnProxy();
  is_draging_ = false;
  is_fly_back_ing_ = false;
}

void UiDrag::FlyBackComplete(UiDrag* target, engine::Vec2 point) {
  // Done first, so that callbacks see the node back in its original parent.
  ReturnProxy();
  std::weak_ptr<char> alive = alive_;
  if (target) {
    // Copied before the callback, which may delete the target or give this drag another source.
    std::any target_source = target->GetSource();
    std::string target_area = target->GetAreaName();
    std::any own_source = soucre_;
    CallCopy(drag_complete_calback_, target, target_source, target_area, is_week_drag_);
    if (alive.expired()) return;
    // The callback may have deleted the target.
    if (mgr_ && mgr_->HasUiDrag(target)) target->OnHit(this, own_source, drag_area_name_, point);
  } else {
    CallCopy(drag_complete_calback_, nullptr, std::any(), std::string(), is_week_drag_);
  }
  if (alive.expired()) return;
  // Cleared after the callbacks, so no new drag can begin on this object while they handle a
  // fly-back.
  is_fly_back_ing_ = false;
}

void UiDrag::OnHit(UiDrag* dragged, std::any source, const std::string& area_name, engine::Vec2 point) {
  if (dragged) CallCopy(on_hit_callback_, dragged->GetUi(), std::move(source), area_name, point);
}

// --- UiDragMgr ------------------------------------------------------------------------------

UiDragMgr::UiDragMgr(HandleRenderUnit* render_unit) : render_unit_(render_unit) {}

UiDragMgr::~UiDragMgr() {
  // Drags may outlive the manager; with mgr_ null their destructors skip the removal and later
  // drags find no layer.
  for (UiDrag* drag : uidrag_list_) drag->mgr_ = nullptr;
}

void UiDragMgr::AddUiDrag(UiDrag* drag) {
  if (drag) uidrag_list_.push_back(drag);
}

void UiDragMgr::RemoveUiDrag(UiDrag* drag) {
  auto it = std::find(uidrag_list_.begin(), uidrag_list_.end(), drag);
  if (it != uidrag_list_.end()) uidrag_list_.erase(it);
}

bool UiDragMgr::HasUiDrag(const UiDrag* drag) const {
  return std::find(uidrag_list_.begin(), uidrag_list_.end(), drag) != uidrag_list_.end();
}

// Where targets overlap, the one registered first wins, whatever the drawing order. The returned
// point is in the space of the target's parent.
std::optional<UiDragMgr::Hit> UiDragMgr::GetHitUiDrag(const UiDrag* dragged, engine::Vec2 world) const {
  const engine::Node* own = dragged ? dragged->GetUi() : nullptr;
  for (UiDrag* drag : uidrag_list_) {
    engine::Node* node = drag->GetUi();
    // Skipping the dragged node matters when it serves as its own proxy, as it then lies right
    // under the finger.
    if (!node || node == own || drag->IsLock()) continue;
    engine::Node* parent = node->GetParent();
    if (!parent) continue;
    const engine::Vec2 p = parent->ConvertToNodeSpace(world);
    // Offset and extent both by the scaled size, so a scaled node's area lies on the node.
    const engine::Size size = node->GetContentSize();
    const double w = std::ceil(size.width * node->GetScaleX());
    const double h = std::ceil(size.height * node->GetScaleY());
    const engine::Vec2 pos = node->GetPosition();
    const engine::Vec2 anchor = node->GetAnchorPoint();
    const double x0 = pos.x - anchor.x * size.width * node->GetScaleX();
    const double y0 = pos.y - anchor.y * size.height * node->GetScaleY();
    // Borders do not count as hits. A 100 x 50 node at (200, 100), scale 0.5 and anchor 0.5, is
    // hit for x between 175 and 225 and y between 87.5 and 112.5.
    if (p.x > x0 && p.x < x0 + w && p.y > y0 && p.y < y0 + h) return Hit{drag, p};
  }
  return std::nullopt;
}

// Looked up anew for each drag; a null result makes OnTouchBegan refuse to start.
engine::Node* UiDragMgr::GetDragLayer() const {
  engine::GameScene* scene = render_unit_ ? render_unit_->GetCoreScene() : nullptr;
  return scene ? scene->GetGroup(GRQ_UI_UP) : nullptr;
}
