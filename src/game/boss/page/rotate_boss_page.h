#pragma once
// The rotate-boss wheel: six sectors with their shown items, a pointer that spins to the boss
// the server picks, the called boss, the turns left and the wheel's count-down.
#include <memory>
#include <optional>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

namespace engine {
class Node;
}

class RotateBossPage : public TabPage {
 public:
  static constexpr int kSectors = 6;
  static constexpr double kSectorAngle = 60;
  static constexpr double kSpinSeconds = 5;
  static constexpr double kSkipSeconds = 0.15;
  static constexpr double kSkipWait = 0.2;
  ~RotateBossPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The spin's end angle for sector p: several whole turns past the sector, within 16 degrees of
  // it, drawn from the run's random numbers (a seeded run replays it).
  static double SpinAngle(int p);
  void OnStartTurnClick();
  void OnSkipClick();
  bool IsSkip() const { return skip_; }
  bool IsSpinning() const { return spinning_; }
  std::optional<double> GetLastTarget() const { return last_target_; }

 private:
  void SetStaticInfo();
  void FlushInfo();
  void FlushRemainTime();
  void OnDataChange();
  void RotateToTargetPos(int p);
  void ShowHead(int icon);

  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<BaseCell> called_cell_;
  bool skip_ = false;
  bool spinning_ = false;
  double throttle_ = 0;
  std::optional<double> last_target_;
  TimerHandle timer_;
  ScopedBinding evt_;
};
