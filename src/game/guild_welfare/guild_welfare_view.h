#pragma once
// The guild welfare window: group buy, privilege tasks and the guild shop, one page per tab
// under a scrolling tab bar whose buttons carry the three welfare red dots.
#include <map>
#include <memory>
#include <string_view>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"

class GuildWelfareView : public XuiBaseView {
 public:
  GuildWelfareView();
  ~GuildWelfareView() override;

  TabPage* GetPage(int tab) const;
  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  void RemindChange(std::string_view name, int count);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitTabbar();
  void UptateTabbarRemind();
  static int TabOfRemind(std::string_view name);

  std::map<int, std::unique_ptr<TabPage>> page_list_;
  std::unique_ptr<ScrollTabbar> tabbar_;
  std::unique_ptr<TabbarFunUi> fun_ui_;
  EventHandle remind_event_ = 0;
};
