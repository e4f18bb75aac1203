#pragma once
// The welcome screen a level-1 role meets on its first scene: its start button runs the
// owner's callback, tells the server the screen was passed and closes. Opened by GuideCtrl,
// not registered by name.
#include <functional>

#include "game/common/xui_base_view.h"

class WelcomeView : public XuiBaseView {
 public:
  static constexpr const char* kStartButton = "btn_startgame";

  WelcomeView();

  void SetClickCallBack(std::function<void()> fn) { click_callback_ = std::move(fn); }
  void OnClickStart();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;

 private:
  std::function<void()> click_callback_;
};
