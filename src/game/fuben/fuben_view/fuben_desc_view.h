#pragma once
// A line describing the current scene near the bottom of the screen; it never takes touches.
#include "game/common/xui_base_view.h"

class FuBenDescView : public XuiBaseView {
 public:
  static constexpr double kFontSize = 24;
  FuBenDescView();
  ~FuBenDescView() override;
  // Whether the scene has a description row.
  static bool HasDesc(int scene_id);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
};
