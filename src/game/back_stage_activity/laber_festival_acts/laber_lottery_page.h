#pragma once
// The labour-day lottery: a board of 24 prizes, a draw and a reset priced in diamonds, the
// running light that ends on the drawn cell (or is skipped), and the countdown to the daily reset.
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "back_stage_activity.pb.h"
#include "engine/anim_sprite.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/check_toggle.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;

class LaberFestivalFuFeiPage4 : public ActivityPage {
 public:
  static constexpr double kLightStep = 0.085;
  static constexpr double kResultDelay = 0.2;
  static constexpr int kIdleEffect = 219;
  static constexpr int kResultEffect = 220;
  static constexpr int kHighlightEffect = 356;

  ~LaberFestivalFuFeiPage4() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnClickDraw();
  void OnClickReset();
  void OnClickSkip();
  bool IsSkip() const { return skip_; }
  // Starts the light at `start` (from 1), two passes before the stop test; restarts a running one.
  void StartLightRun(int start);
  bool LightRunning() const { return light_timer_.Active(); }
  // The cell whose highlight shows (0: none).
  int LitCell() const;
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }
  engine::AnimSprite* GetResultAnim() const { return result_anim_.get(); }
  Alert* GetResetAlert() const { return reset_alert_.get(); }
  // The result animation's end: back to idle, and the server is told the display is over.
  void OnResultAnimEnd();

 private:
  void SetAwardsData();
  void UpdateMoney();
  void OnResult(const BsLaberLotteryResult& r);
  void LightTick();
  void ShowOnly(int cell);
  void PlayResult();
  void FlushDayCountdown();
  void SendOper(int oper_type);
  // Drops what InitPage built and leaves the page ready for another InitPage.
  void TearDown();

  XuiBaseView* view_ = nullptr;
  nlohmann::json cfg_;
  bool has_cfg_ = false;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::vector<engine::RefPtr<engine::AnimSprite>> lights_;
  engine::RefPtr<CheckToggle> skip_box_;
  bool skip_ = false;
  engine::RefPtr<engine::AnimSprite> idle_anim_;
  engine::RefPtr<engine::AnimSprite> result_anim_;
  int light_pos_ = 1;
  int passes_left_ = 0;
  int light_count_ = 0;  // the slots of the board the light walks
  std::optional<BsLaberLotteryInfo> last_result_;
  TimerHandle light_timer_;
  TimerHandle result_delay_;
  TimerHandle day_timer_;
  RemainTimeTimer remain_;
  ScopedBinding result_binding_, reset_binding_, attr_binding_;
  ViewPtr<Alert> reset_alert_;
};
