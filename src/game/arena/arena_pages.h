#pragma once
// The honour window's two arena pages until the arena is built: each shows its holder layout
// and switches to the other page with its button.
#include "game/common/tab_page.h"

class ArenaInfoPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override { view_ = nullptr; }

 private:
  XuiBaseView* view_ = nullptr;
};

class ArenaRnakPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override { view_ = nullptr; }

 private:
  XuiBaseView* view_ = nullptr;
};
