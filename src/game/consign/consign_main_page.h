#pragma once
// The market tab of the bag window: a bar of three sub-tabs (buy, sell, records) over the
// market's pages, with the role's coins formatted above them.
#include <map>
#include <memory>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class ConsignMainPage : public TabPage {
 public:
  static constexpr double kTabSpace = 20;

  ConsignMainPage();
  ~ConsignMainPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The sub-tab shown (1 buy, 2 sell, 3 records).
  int GetSelectIndex() const;
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  TabPage* GetPage(int key) const;

 private:
  void OnSelectTab(int key);
  void ShowLayouts(int key);
  void FlushGold();

  XuiBaseView* view_ = nullptr;
  std::map<int, std::unique_ptr<TabPage>> page_list;
  std::unique_ptr<TabbarTwo> tabbar_;
  ScopedNotify bag_token_;
  ScopedBinding attr_binding_;
};
