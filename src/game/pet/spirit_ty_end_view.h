#pragma once
// The spirit trial's end pop-up: the way to the pet window, or to the spirit skill's pack.
#include "game/common/xui_base_view.h"

class SpiritTyEndView : public XuiBaseView {
 public:
  // The cheap pack that sells the spirit skill.
  static constexpr int kSpiritSkillPack = 3;
  SpiritTyEndView();
  void BuySpiritSkill();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
};
