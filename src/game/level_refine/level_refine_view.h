#pragma once
// The level-refining window: the current and the reachable level, the price, the refinings
// left and how long the offer lasts; the buy button asks the server for the next refining.
#include <cstdint>

#include "engine/ref.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/count_down.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class LevelRefineView : public XuiBaseView {
 public:
  static constexpr double kBusySeconds = 0.5;

  LevelRefineView();
  ~LevelRefineView() override;

  void OnClickBuy();
  NumberBar* GetCurLevelBar() const { return cur_level_.get(); }
  NumberBar* GetNextLevelBar() const { return next_level_.get(); }
  std::int64_t GetSecondsLeft() const { return seconds_left_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CheckCountDown();
  void OnTick();
  void StopCountDown();

  engine::RefPtr<NumberBar> cur_level_;
  engine::RefPtr<NumberBar> next_level_;
  EventHandle time_day_ = 0;
  QuestHandle busy_timer_ = 0;
  QuestHandle count_down_ = 0;
  bool busy_ = false;
  std::int64_t seconds_left_ = 0;
};
