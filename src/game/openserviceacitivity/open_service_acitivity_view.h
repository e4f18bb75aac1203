#pragma once
// The open-server window: a vertical tab bar of the events open today, each tab showing its
// page, its dates and description; and the two small pop-ups the controller owns with it.
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class OpenServiceLevelAthleticPage;

class OpenServiceAcitivityView : public XuiBaseView {
 public:
  // Toggles on the bar: tabs 1..16 (the six tabs above have no page and no toggle).
  static constexpr int kToggleCount = 16;

  OpenServiceAcitivityView();
  ~OpenServiceAcitivityView() override;

  TabPage* GetPage(int tab) const;
  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  // Applies open states to the toggles: every tab of the list without changes, else the named
  // ones; a shown tab that hides moves the window to the first open one, or closes it.
  void SetTabbtnVis(const std::optional<std::map<int, bool>>& changes = std::nullopt);
  std::optional<int> FindVisibleTabMinIndex() const;
  void FlushTabbarBtnRemind();
  void OnRemindChange(std::string_view name, int count);
  void FlushDateTxt(int tab);
  void SelectTabCallback(int tab);
  // Hides the pages' layouts that are loaded and every toggle of the tab list.
  void SetAllNoVisible();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitTabbar();
  void CloseSoon();

  std::map<int, std::unique_ptr<TabPage>> page_list_;
  OpenServiceLevelAthleticPage* race_page_ = nullptr;  // one of page_list_, shared by the race tabs
  std::unique_ptr<TabPage> race_page_owner_;
  std::unique_ptr<ScrollTabbar> tabbar_;
  std::unique_ptr<TabbarFunUi> fun_ui_;
  EventHandle remind_event_ = 0;
  EventHandle open_change_event_ = 0;
  bool close_pending_ = false;
  bool move_pending_ = false;
  int loading_tab_ = 0;
};

// The buff of one boss of the daily boss-buff ranking, and the way on to the boss window. Flushed
// with "success" {cur_data = the ranking rows, index = the pressed cell's grid index}.
class OpenServiceAcitivityBossRankingBuffTips : public XuiBaseView {
 public:
  OpenServiceAcitivityBossRankingBuffTips();
  int GetIndex() const { return index_; }
  void OnLook();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& params, int tab) override;

 private:
  int index_ = 1;
};

// The charge investment's return list: the return of each open-server day and what is claimed.
class OpenServiceChargeInvestAwardTips : public XuiBaseView {
 public:
  OpenServiceChargeInvestAwardTips();
  ~OpenServiceChargeInvestAwardTips() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  struct Rows;
  std::unique_ptr<Rows> rows_;
};
