#pragma once
// HUD part: in scenes that hide everything outside a range around the main role, four dark
// panels cover the screen and leave a window around the role free; the window follows the
// scene's range and the role. Other scenes show nothing and bind only the scene change.
#include <memory>
#include <optional>

#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"
#include "runtime/event_system.h"

class MainuiRoleRange : public MainuiPart {
 public:
  static constexpr double kRangeUnit = 3;  // the range of the 960 × 480 window
  static constexpr double kBaseW = 960;
  static constexpr double kBaseH = 480;
  static constexpr int kPanelOpacity = 205;

  // Where the four panels stand (bottom-left corner and size) and the window's centre, for a
  // window of w × h around the role's screen point on a screen of W × H.
  struct MaskRects {
    engine::Rect left, right, top, bottom;
    engine::Vec2 center;
  };
  static MaskRects CenterRects(engine::Size screen, engine::Vec2 at, double w, double h);

  explicit MainuiRoleRange(MainuiView* view) : MainuiPart(view) {}
  ~MainuiRoleRange() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void OnSceneChange();
  void OnRangeChange();
  void OnRolePosChange();

  MainuiMultiLayout* GetLayout() const { return mt_layout_root_.get(); }
  engine::ImageView* GetCenter() const { return layout_center.get(); }
  engine::Layout* GetLeft() const { return layout_left.get(); }
  engine::Layout* GetRight() const { return layout_right.get(); }
  engine::Layout* GetTop() const { return layout_top.get(); }
  engine::Layout* GetBottom() const { return layout_bottom.get(); }
  bool HasRoleBindings() const { return range_handler.has_value(); }

  double center_w = 0;
  double center_h = 0;
  std::optional<bool> is_check_all_hide;

 private:
  void CreateMask();
  void DeleteMask();
  void SetCenterRect();
  engine::RefPtr<engine::Layout> CreateBlackLayout(const char* name);

  std::unique_ptr<MainuiMultiLayout> mt_layout_root_;
  engine::RefPtr<engine::ImageView> layout_center;
  engine::RefPtr<engine::Layout> layout_left, layout_right, layout_top, layout_bottom;
  std::optional<ScopedBinding> range_handler, role_pos_handler;
};
