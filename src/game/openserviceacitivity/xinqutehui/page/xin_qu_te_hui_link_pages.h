#pragma once
// The offers pages that lead to other windows: the mystery shop, the diamond buy-back and the
// three privilege cards with the time left on each.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

class XinQuTeHuiPage3 : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override { view_ = nullptr; }

 private:
  XuiBaseView* view_ = nullptr;
};

class XinQuTeHuiPage6 : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override { view_ = nullptr; }

 private:
  XuiBaseView* view_ = nullptr;
};

class XinQuTeHuiPage8 : public TabPage {
 public:
  // Card tab 1..3 -> its expiry attribute (gold, silver, bronze).
  static int ExpiryAttr(int tab);
  // "d h min s" of what is left, as the count-down shows it.
  static std::string RemainText(std::int64_t seconds);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  std::int64_t GetCdTime() const { return cdTime; }
  Tabbar* GetTabbar() const { return tabbar.get(); }

 private:
  void FlushPageView();
  void FlushTime();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<Tabbar> tabbar;
  int pageIndex = 1;
  std::int64_t cdTime = 0;
  TimerHandle timer;
  ScopedNotify role_data_event;
};
