#pragma once
// The market's own window (Consign): the buy and sell pages under two tabs, the role's coins
// as a plain number above them.
#include <map>
#include <memory>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class ConsignView : public XuiBaseView {
 public:
  ConsignView();
  ~ConsignView() override;

  TabPage* GetPage(int key) const;
  Tabbar* GetTabbar() const { return tabbar_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushGold();

  std::map<int, std::unique_ptr<TabPage>> page_list;
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<TabbarFunUi> tabbar_fun_ui_;
  ScopedBinding attr_binding_;
};
