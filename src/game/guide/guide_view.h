#pragma once
// The tutorial's overlays on the UI root, above the windows: the guide mask (a dark screen with
// a clear rectangle around a step's target), the self-timed second mask, and the task-window
// arrow overlay. Plain objects, not windows: each builds its nodes when it opens and hands them
// to the node cleaner when it closes.
#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/widgets.h"
#include "runtime/count_down.h"
#include "runtime/timer_quest.h"

namespace engine {
class Layout;
class ImageView;
class DrawNode;
}  // namespace engine

// What a mask reads of a step record.
struct GuideMaskRecord {
  bool is_modal = true;
  std::string arrow;
};

class GuideView {
 public:
  static constexpr const char* kDrawRectKey = "guide_draw_rect";
  static constexpr const char* kRootName = "guide_mask";
  static constexpr const char* kCenterName = "guide_mask_center";
  static constexpr int kDarkOpacity = 80;
  static constexpr double kFlashTime = 0.5;
  // Below a frame, so the flash redraws every frame (the countdowns read 0 as 1 s).
  static constexpr double kFlashTick = 0.001;

  explicit GuideView(const char* root_name = kRootName) : root_name_(root_name) {}
  virtual ~GuideView();
  GuideView(const GuideView&) = delete;
  GuideView& operator=(const GuideView&) = delete;

  // What a tap inside the clear rectangle runs (the tap also reaches the node below).
  void SetOnCenter(std::function<void()> fn) { on_center_ = std::move(fn); }

  virtual void Open(const GuideMaskRecord& record);
  // (x, y) is the lower-left corner in world coordinates; nothing while closed.
  void SetCenterRect(double x, double y, double w, double h);
  void SetArrowPointVisible(bool flag);
  void SetIsModal(bool flag);
  void SetVisible(bool flag);
  bool IsOpen() const { return static_cast<bool>(root_); }
  virtual void Close();

  // A tap on a dark pane: the flash, unless one runs.
  void OnClickBlackLayout();
  virtual void OnClickCenterLayout();

  bool IsModal() const { return is_modal_; }
  const std::string& GetArrow() const { return arrow_; }
  engine::Node* GetRoot() const { return root_.get(); }
  engine::Layout* GetCenter() const { return center_; }
  // Left, right, top, bottom.
  engine::Layout* GetPane(int i) const { return i >= 0 && i < 4 ? panes_[i] : nullptr; }
  engine::ImageView* GetLightCircle() const { return light_circle_; }
  engine::Node* GetFingerRoot() const { return finger_root_; }
  engine::DrawNode* GetDrawNode() const { return draw_; }

 protected:
  void Flash();

 private:
  void Build();
  void UpdateFinger();
  void DrawFlash(double elapsed, double total, engine::Rect rect);

  const char* root_name_;
  std::function<void()> on_center_;
  bool is_modal_ = true;
  std::string arrow_;
  engine::RefPtr<engine::Node> root_;
  engine::Layout* panes_[4] = {nullptr, nullptr, nullptr, nullptr};
  engine::Layout* center_ = nullptr;
  engine::ImageView* light_circle_ = nullptr;
  engine::DrawNode* draw_ = nullptr;
  engine::Node* finger_root_ = nullptr;
  engine::ImageView* finger_ = nullptr;
  CountDownHandle flash_;
};

// The second mask: flashes every second and closes itself after seven seconds or at a tap
// inside.
class GuideView2 : public GuideView {
 public:
  static constexpr const char* kRootName = "guide_mask2";
  GuideView2() : GuideView(kRootName) {}

  void Open(const GuideMaskRecord& record) override;
  void Close() override;
  void OnClickCenterLayout() override;
  void FlushTime();
  int GetCountdown() const { return countdown_; }

 private:
  int countdown_ = 0;
  TimerHandle timer_;
};

// A pulsing frame with a bobbing arrow around one button, without any mask.
class GuideTaskWndView {
 public:
  static constexpr const char* kRootName = "guide_arrow";
  static constexpr double kDefaultArrowY = 60;

  GuideTaskWndView();
  ~GuideTaskWndView();
  GuideTaskWndView(const GuideTaskWndView&) = delete;
  GuideTaskWndView& operator=(const GuideTaskWndView&) = delete;

  // No node leaves the overlay as it was.
  void Open(engine::Node* node);
  bool IsOpen() const { return static_cast<bool>(root_); }
  void Close();
  void SetVisible(bool flag);
  void SetArrowPosY(double offset);
  void SetIsModal(bool flag) { is_modal_ = flag; }
  // Takes effect at the next build.
  void SetZOrder(int z) { z_order_ = z; }

  engine::Node* GetRoot() const { return root_.get(); }
  engine::ImageView* GetFrame() const { return frame_; }
  engine::ImageView* GetArrow() const { return arrow_; }
  double GetArrowPosY() const { return arrow_y_; }

 private:
  bool is_modal_ = true;
  int z_order_;
  double arrow_y_ = kDefaultArrowY;
  engine::RefPtr<engine::Node> root_;
  engine::WeakRef<engine::Node> framed_;
  engine::ImageView* frame_ = nullptr;
  engine::ImageView* arrow_ = nullptr;
};
