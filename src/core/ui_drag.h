#pragma once
// Drag and drop between UI nodes. A UiDrag makes one node draggable and, at the same time, a
// drop target for other drags; it carries a source value and an area name that are handed to
// the other side of a drop. While a drag runs, the node (or a proxy its owner supplies) follows
// the finger in the render group above the UI; on release the manager tests the drop point
// against every other registered drag, in registration order. A miss flies the node back.
//
// Ownership: owners hold their UiDrag; the manager only lists them. A drag keeps its node
// counted and its proxy and the node's old parent weakly, so a window closed mid-drag never
// leaves a pointer behind.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "runtime/singleton_slot.h"

class HandleRenderUnit;
class UiDragMgr;

class UiDrag {
 public:
  // Asked at touch-down for a node to drag instead of the drag's own; may return none.
  using TouchBeganCallback = std::function<engine::RefPtr<engine::Node>()>;
  using TouchCallback = std::function<void()>;
  // (target drag, copy of its source, its area name, weak flag); none, none, "" on a miss.
  using DragCompleteCallback = std::function<void(UiDrag* target, std::any source, const std::string& area, bool weak)>;
  // (dragged node, copy of the dragged drag's source, its area name, drop point in the space of
  // this drag's node's parent).
  using OnHitCallback =
      std::function<void(engine::Node* dragged, std::any source, const std::string& area, engine::Vec2 point)>;

  // A drop closer than this to its touch-down is a weak drag.
  static constexpr double kWeakDragDistance = 40;
  static constexpr double kFlyBackSeconds = 0.2;

  // Registers with the current manager.
  UiDrag();
  // Ends a running drag without callbacks (the node goes back to its parent) and unregisters.
  ~UiDrag();
  UiDrag(const UiDrag&) = delete;
  UiDrag& operator=(const UiDrag&) = delete;

  // need_call_back is changed only when given. The node takes touches when it, a source and no
  // lock are present.
  void SetUi(engine::RefPtr<engine::Node> node, std::any source, std::string area_name,
             std::optional<bool> need_call_back = {});
  engine::Node* GetUi() const { return ui_.get(); }
  const std::any& GetSource() const { return soucre_; }
  const std::string& GetAreaName() const { return drag_area_name_; }
  engine::Vec2 GetUiOrginPos() const { return ui_orgin_pos_; }
  void SetIsLock(bool flag) { is_lock_ = flag; }
  bool IsLock() const { return is_lock_; }
  void SetIsFlybackOnHitNothing(bool flag) { is_fly_back_on_hitnothing_ = flag; }
  bool IsDraging() const { return is_draging_; }
  bool IsFlyBackIng() const { return is_fly_back_ing_; }
  bool IsWeekDrag() const { return is_week_drag_; }
  // The node following the finger while a drag runs.
  engine::Node* GetDragProxyUi() const { return drag_proxy_ui_.Get(); }

  void BindTouchBegan(TouchBeganCallback fn) { touch_began_callback_ = std::move(fn); }
  void BindTouchMove(TouchCallback fn) { touch_move_callback_ = std::move(fn); }
  void BindTouchEnd(TouchCallback fn) { touch_end_callback_ = std::move(fn); }
  void BindTouchCancle(TouchCallback fn) { touch_cancle_callback_ = std::move(fn); }
  void BindDragComplete(DragCompleteCallback fn) { drag_complete_calback_ = std::move(fn); }
  void BindOnHit(OnHitCallback fn) { on_hit_callback_ = std::move(fn); }

  // Called on the target by the dragged drag.
  void OnHit(UiDrag* dragged, std::any source, const std::string& area_name, engine::Vec2 point);

 private:
  friend class UiDragMgr;
  void TouchHandler(engine::TouchPhase phase, const engine::Touch& touch);
  void OnTouchBegan(engine::Vec2 world);
  void OnTouchMove(engine::Vec2 world);
  void OnTouchEnd(engine::Vec2 world, bool cancelled);
  void OnDragComplete(engine::Vec2 world);
  void FlyBack();
  void FlyBackComplete(UiDrag* target, engine::Vec2 point);
  // Puts the node back under its old parent (or removes a proxy) and forgets the drag.
  void ReturnProxy();
  // Ends a running drag or fly-back without callbacks.
  void AbandonDrag();
  void ReleaseUi();

  UiDragMgr* mgr_ = nullptr;
  engine::RefPtr<engine::Node> ui_;
  double scale_ = 1;
  std::any soucre_;
  std::string drag_area_name_;
  bool need_call_back_ = true;
  bool is_fly_back_on_hitnothing_ = true;
  bool is_lock_ = false;
  bool is_draging_ = false;
  bool is_fly_back_ing_ = false;
  bool is_week_drag_ = false;
  engine::Vec2 ui_orgin_pos_;
  engine::WeakRef<engine::Node> ui_orgin_parent_;
  engine::Vec2 orgin_world_pos_;
  engine::WeakRef<engine::Node> drag_proxy_ui_;
  TouchBeganCallback touch_began_callback_;
  TouchCallback touch_move_callback_, touch_end_callback_, touch_cancle_callback_;
  DragCompleteCallback drag_complete_calback_;
  OnHitCallback on_hit_callback_;
  // Expires with the drag, so code after a callback knows whether the callback deleted it.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// The registry of every drag. Owns none of them: its teardown only detaches them.
class UiDragMgr : public Singleton<UiDragMgr, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[UiDragMgr] Attemp to create a singleton twice !";

  struct Hit {
    UiDrag* drag = nullptr;
    engine::Vec2 point;  // in the space of the drag's node's parent
  };

  // The proxies go into the render unit's group above the UI.
  explicit UiDragMgr(HandleRenderUnit* render_unit);
  ~UiDragMgr();
  UiDragMgr(const UiDragMgr&) = delete;
  UiDragMgr& operator=(const UiDragMgr&) = delete;

  void AddUiDrag(UiDrag* drag);
  void RemoveUiDrag(UiDrag* drag);
  bool HasUiDrag(const UiDrag* drag) const;
  const std::vector<UiDrag*>& GetUiDragList() const { return uidrag_list_; }
  // The first registered drag whose node's area holds the world point; never the dragged
  // drag's own node, a locked drag or a node without a parent.
  std::optional<Hit> GetHitUiDrag(const UiDrag* dragged, engine::Vec2 world) const;
  // The render group the dragged nodes follow the finger in; null without a stage.
  engine::Node* GetDragLayer() const;

 private:
  HandleRenderUnit* render_unit_;
  std::vector<UiDrag*> uidrag_list_;
};
