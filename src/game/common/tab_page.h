#pragma once
// A page object of a tabbed window: made with the window, set up each time its tab's layout
// loads, handed every flush of its tab (the merged key -> parameters table), and told to let go
// of its widgets at the window's release (its plain fields stay for the next set-up).
#include <nlohmann/json.hpp>

class XuiBaseView;

class TabPage {
 public:
  virtual ~TabPage() = default;
  virtual void New() {}
  virtual void InitPage(XuiBaseView* view) = 0;
  virtual void UpdateData(const nlohmann::json& param_t) = 0;
  virtual void DeleteMe() = 0;
};

// A page another feature fills; until it does, the page keeps its window and counts its
// updates so the hosting is visible.
class HostedTabPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override { view_ = view; }
  void UpdateData(const nlohmann::json& param_t) override {
    ++update_count;
    last_param = param_t;
  }
  void DeleteMe() override { view_ = nullptr; }
  XuiBaseView* GetView() const { return view_; }

  int update_count = 0;
  nlohmann::json last_param;

 private:
  XuiBaseView* view_ = nullptr;
};
