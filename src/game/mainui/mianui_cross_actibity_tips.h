#pragma once
// The cross-activity icon at the top of the HUD: counts the days until cross activities start on
// this server, then follows today's featured cross activity (running, the time to its start,
// over, or the land-war award time) on a chain of one-shot checks, and opens its window once by
// itself when the activity starts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

class MainUiIcon;

// The open-server day from which cross activities run here, and from which the window's second
// and third tabs are used.
inline constexpr int CROSS_ACTIVITY_OPEN_DAY = 4;
inline constexpr int CROSS_NORMAL_ACTIVITY_OPEN_DAY = 8;

class MianuiCrossActibityTips : public MainuiPart {
 public:
  static constexpr int kNeedLevel = 300;
  static constexpr int kNeedCircle = 1;
  static constexpr int kStartEffect = 37;

  explicit MianuiCrossActibityTips(MainuiView* view);
  ~MianuiCrossActibityTips() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void OnRecvMainRoleInfo();
  void RoleDataChangeCallback(int key);
  void OnCheck();
  void CheckCrosserver();
  void CheckDJS();
  void ClearDJS();
  void ClearEvent();
  void OnClickBtn();
  void OnChangeModel();

  MainUiIcon* GetBtn() const { return btn_.get(); }
  int GetTabIndex() const { return tabIndex; }
  std::optional<double> GetDelay() const { return zhengba_timer_delay_time; }
  bool IsCheckPending() const { return zhengba_timer.Active(); }
  bool HasAutoOpen() const { return hasAutoOpen; }

 private:
  void Caption(const std::string& text, bool yellow, std::optional<bool> plate);
  void ShowBtn(bool show);

  std::unique_ptr<MainUiIcon> btn_;
  int tabIndex;
  int nowActivityId = 0;
  bool hasAutoOpen = false;
  TimerHandle zhengba_timer;
  std::optional<double> zhengba_timer_delay_time;
  std::vector<ScopedBinding> qualify_bindings_;
};
