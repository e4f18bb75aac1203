#pragma once
// The bagua tab's page. The bagua itself is not built yet: the page keeps its window and
// answers the page calls with nothing to show.
#include "game/common/tab_page.h"

class RoleBaGuaPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override { view_ = view; }
  void UpdateData(const nlohmann::json&) override {}
  void DeleteMe() override { view_ = nullptr; }
  XuiBaseView* GetView() const { return view_; }

 private:
  XuiBaseView* view_ = nullptr;
};
