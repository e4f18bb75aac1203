#pragma once
// The charge-welfare window: six tabs (daily limited charge, charge days, invest plan, 648 gift,
// discount gifts, daily double), each one page object kept for the window's life. Tabs 3 and 4
// follow the window's own rules; the others the unlock check through the registered bar.
#include <map>
#include <memory>
#include <string_view>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class ChargeWelfareView : public XuiBaseView {
 public:
  static constexpr int kTabs = 6;

  ChargeWelfareView();
  ~ChargeWelfareView() override;

  TabPage* GetPage(int tab) const;
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  // The tab-4 rule: shown while its unlock check passes and the 648 gift is not claimed.
  void OnDataChange();
  // The tab-3 rule: shown exactly while the invest plan's entry is open.
  void OnInvestPlanDataChange();
  void SelectTabCallback(int tab);
  // The tab whose dot follows that reminder, 0 for another name.
  static int TabOfRemind(std::string_view name);
  static std::string TitlePath(int tab);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitTabbar();
  void RemindChange(std::string_view name, int count);

  std::map<int, std::unique_ptr<TabPage>> page_list_;
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<XuiTabbar> fun_ui_;
  EventHandle remind_evt_ = 0;
  EventHandle gift648_evt_ = 0;
  EventHandle invest_evt_ = 0;
};
