#pragma once
// The endless trial's revive wait: a digit bar counting down from 9 once a second over the
// scene, closing itself a second after it shows 0. Touches pass through to the scene.
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class EndlessTrainCdTipView : public XuiBaseView {
 public:
  static constexpr int kSeconds = 10;
  static constexpr int kBgOpacity = 120;
  static constexpr double kDigitSpace = -3;

  EndlessTrainCdTipView();
  // The number the bar shows now; -1 before the window is built.
  int GetShownDigit() const { return bar_ ? static_cast<int>(bar_->GetNumber()) : -1; }
  NumberBar* GetBar() const { return bar_.get(); }
  bool IsCounting() const { return tick_.Active(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void OnTick();

  int seconds_ = kSeconds;
  engine::RefPtr<NumberBar> bar_;
  TimerHandle tick_;
};
