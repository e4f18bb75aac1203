#pragma once
// The spirit trial's start pop-up: it counts ten seconds down and closes itself; a touch
// anywhere closes it earlier and still reaches what lies below.
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class SpiritTyStartView : public XuiBaseView {
 public:
  static constexpr int kSeconds = 10;
  SpiritTyStartView();
  int GetTime() const { return time; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void ReleaseCallBack() override;

 private:
  void FlushSkillCd();
  int time = kSeconds;
  TimerHandle timer_;
};
