#pragma once
// A window of growth-track tabs under one bar (the primordial-spirit and sword-system windows):
// one page per tab made with the window, each tab's red dot from its reminder.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class TrackTabsView : public XuiBaseView {
 public:
  struct TabRemind {
    std::string_view name;
    int tab;
  };
  // `titles_module`: the language module whose "TabGrop" list names the tabs.
  TrackTabsView(std::string_view view_name, std::vector<int> tabs, std::vector<TabRemind> reminds,
                std::string_view titles_module);
  ~TrackTabsView() override;

  TabPage* GetPage(int tab) const;
  TabbarTwo* GetTabbar() const { return tabbar_.GetBar(); }
  void RemindChange(const std::string& name, int count);
  // One tab's dot from (tab, count), or every tab's from the current counts.
  void UptateTabbarRemind(std::optional<std::pair<int, int>> pair = std::nullopt);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

  std::map<int, std::unique_ptr<TabPage>> page_list;

 private:
  void InitTabar(int tab);

  std::vector<int> tabs_;
  std::vector<TabRemind> reminds_;
  std::string titles_module_;
  ViewTabbar tabbar_;
  ScopedBinding remind_handler;
};
