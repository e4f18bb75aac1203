#pragma once
// A window of one page, no tab bar: the open and close sound, and a whole redraw (OnFlush of
// tab 0) each time it shows. The window builds in LoadCallBack and draws in OnFlush.
#include <string_view>

#include "game/common/xui_base_view.h"

class SinglePageView : public XuiBaseView {
 public:
  explicit SinglePageView(std::string_view view_name) : XuiBaseView(view_name) {}

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
};
