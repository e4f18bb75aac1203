#pragma once
// The money-rain icon: shows during the daily money-rain windows of the first server days and
// leads to the money rain.
#include <memory>
#include <optional>

#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

class MainUiIcon;

// One daily window of DailyMoneyRainConfig: {{hour, minute}, {hour, minute}}.
struct MoneyRainWindow {
  int start_h = 0, start_m = 0, end_h = 0, end_m = 0;
};

class MainUiRedBagTips : public MainuiPart {
 public:
  static constexpr int tip_type = 40;
  static constexpr double kCheckEvery = 2;
  static constexpr int kTeleId = 186;

  explicit MainUiRedBagTips(MainuiView* view);
  ~MainUiRedBagTips() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  // Starts the 2-s check while the open-server day has not passed the last money-rain day.
  void OnRecvMainRoleInfo();
  void FlushTime();
  void SetShow(bool visible);
  void ClickTipIconHandler();

  // The hour must be one of the window's two hours and the minute between its two minutes, so a
  // window across an hour boundary matches no minute. The second window is tried only when the
  // hour is neither of the first's.
  static bool InWindows(const std::optional<MoneyRainWindow>& first, const std::optional<MoneyRainWindow>& second,
                        int hour, int minute);

  bool IsChecking() const { return timer_.Active(); }
  bool IsShown() const;
  MainUiIcon* GetIcon() const { return icon_.get(); }

 private:
  std::unique_ptr<MainuiMultiLayout> node_;
  std::unique_ptr<MainUiIcon> icon_;
  TimerHandle timer_;
};
