#pragma once
// The rotate-panel award page, a tab of the back-stage hub: ten prize sectors
// under a pointer that is the turn button, the turns text, the refresh with its rising price,
// the animation switch and fetch-all; the prizes taken show in a result window.
#include <array>
#include <memory>

#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;
class RotatePanelAwardResultWnd;
struct RotatePanelResult;

class NatiBackStageRotatePanelAwardPage : public ActivityPage {
 public:
  static constexpr int kSectors = 10;
  static constexpr double kSectorDeg = 36;
  static constexpr double kSpinSeconds = 5;
  static constexpr double kQuickMove = 0.15;
  static constexpr double kQuickPause = 0.2;

  ~NatiBackStageRotatePanelAwardPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnStartTurnClick();
  void OnRefefrePanelClick();
  void OnFetchAllClick();
  void OnCancelAnimateClick();
  void RotateToTargetPos(int position);
  void OnRotateResultBack(const RotatePanelResult& r);
  void FlushTime();
  // The pointer's end angle for a position: a spin adds whole turns and a small offset.
  static double TargetAngle(int position, bool animate, int turns, int offset);

  BaseCell* GetCell(int position) const;
  bool IsCancelAnimate() const { return is_cancel_animate; }
  RotatePanelAwardResultWnd* GetResultWnd() const { return result_wnd_.get(); }
  Alert* GetRefreshAlert() const { return alert_.get(); }

 private:
  void FlushView();
  void OnBeginRotate();
  void EndSpin();

  XuiBaseView* view_ = nullptr;
  bool is_cancel_animate = false;
  bool is_ten_turn = false;
  double fix_now_time = 0;
  bool is_nolonger_alert = false;
  std::array<engine::RefPtr<BaseCell>, kSectors> cells_{};
  ScopedBinding total_binding_, begin_binding_, result_binding_;
  TimerHandle timer_;
  ViewPtr<Alert> alert_;
  ViewPtr<RotatePanelAwardResultWnd> result_wnd_;
};
