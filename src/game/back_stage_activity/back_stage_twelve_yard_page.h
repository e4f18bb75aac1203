#pragma once
// The penalty shoot of the hub: ball level, obstacle height and its refresh, the prize pool, the
// kicks of all players, the ball's flight to the server's outcome and the result panel.
#include <array>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class TwelveYardRecItem : public BaseRender {
 public:
  static constexpr double kW = 260;
  static constexpr double kH = 28;
  const char* Kind() const override { return "TwelveYardRecItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BackStageTwelveYardShootPage : public ActivityPage {
 public:
  static constexpr int kTargets = 32;
  static constexpr int kGoalTargets = 24;
  static constexpr double kFlightSeconds = 1;
  static constexpr double kResetDelay = 0.2;
  struct Flight {
    engine::Vec2 end, c1, c2;
    bool flip = false;
  };
  // The flight to target t (1..24 goals, 25..32 misses) with its random offsets.
  static Flight PlanFlight(bool goal, int t, engine::Vec2 target, int dx, int dy, std::optional<int> pic_num);
  static int GoalOffset(std::optional<int> pic_num);
  // The level's gold rate, or the first showRate entry's whose levels hold the ball level.
  static std::int64_t GoldRate(const nlohmann::json& height, const nlohmann::json& ball, int ball_lv);
  // "还需充值%s元可参与" while today's recharge is short of the daily one, in whole yuan.
  static std::string ChargeTip(std::int64_t today_charge, std::int64_t daily_recharge);

  ~BackStageTwelveYardShootPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnDataChange();
  void OnPlayBallFly();
  void OnKickClick();
  void OnChangeLvClick(int step);
  void OnRefrHeiClick();
  void OnSwitchClick();
  void FlushTime();

  bool ResultSwitchOn() const { return switch_on_; }
  bool Flying() const { return flying_; }
  const std::optional<Flight>& LastFlight() const { return last_flight_; }
  int LastTarget() const { return last_target_; }
  engine::AnimSprite* GetBallSprite() const { return sprite_.get(); }
  ListView* GetRecordList() const { return records_.get(); }

 private:
  void EndFlight(bool goal);
  void ShowResult(bool goal);
  void SetControls(bool on);
  XuiBaseView* view_ = nullptr;
  engine::Node* ball_ = nullptr;
  engine::Vec2 ball_start_{};
  std::array<engine::Vec2, kTargets> targets_{};
  engine::RefPtr<engine::AnimSprite> sprite_;
  std::unique_ptr<ListView> records_;
  engine::RefPtr<NumberBar> award_num_;
  ScopedBinding data_binding_, play_binding_;
  TimerHandle timer_;
  std::optional<Flight> last_flight_;
  int last_target_ = 0;
  bool flying_ = false;
  bool switch_on_ = false;  // lasts as long as the page object
};
