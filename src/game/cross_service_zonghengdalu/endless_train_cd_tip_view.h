#pragma once
// The endless trial's revive wait: a digit counting down from 9 once a second over the scene,
// closing itself a second after it shows 0. Touches pass through to the scene.
#include "engine/text.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class EndlessTrainCdTipView : public XuiBaseView {
 public:
  static constexpr int kFirstDigit = 9;
  static constexpr int kBgOpacity = 120;

  EndlessTrainCdTipView();
  // The digit shown now; -1 before the window is built.
  int GetShownDigit() const { return digit_node_ ? digit_ : -1; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnTick();
  void ShowDigit();

  int digit_ = kFirstDigit;
  engine::RefPtr<engine::Text> digit_node_;
  TimerHandle tick_;
};
