#pragma once
// The star drill's HUD entry icon near the top left: shown off cross servers from the drill's
// opening level, its dot lit when a free put's count-down has run out, when a shown achievement
// range has a finished step to claim, or when the stored diamonds may be taken. The HUD root
// view does not create it.
#include <memory>
#include <utility>

#include "game/common/client_common_button_dic.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

class MainUiIcon;

class MainuiStarDrillTips : public MainuiPart {
 public:
  static constexpr const char* kIconRes = "61";
  static constexpr double kLeft = 50;
  static constexpr double kBelowTop = 160;
  static constexpr int kVipPutPrivilege = 13;

  explicit MainuiStarDrillTips(MainuiView* view);
  ~MainuiStarDrillTips() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  // Visibility and the free put's count-down, at each drill record, after login and at level
  // and VIP changes.
  void OnCheack();
  // The red dot, here and in the drill's info reminder.
  void CheckAllAchieve();
  // A range {first, last} walked in id order: claimed ids are skipped, the first unclaimed one
  // decides (finished: claimable).
  static bool CheckAchieve(std::pair<int, int> entry);
  void OnClickBtn();

  MainUiIcon* GetIcon() const { return icon_.get(); }
  // Seconds left of the free put's count-down; nothing while none runs or has run out.
  int GetCountDown() const { return count_down_; }
  bool IsCountDownOver() const { return count_down_over_; }

 private:
  void Tick();

  std::unique_ptr<MainUiIcon> icon_;
  ClientCommonButtonDic::Token btn_token_;
  TimerHandle timer_;
  int count_down_ = 0;
  bool count_down_over_ = false;
};
