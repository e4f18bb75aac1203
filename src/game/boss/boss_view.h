#pragma once
// The tabbed boss window: world bosses, the two hunt pages, personal bosses, the drop log,
// sprite bosses and seal bosses. It builds the shown tab's layouts, hands each flush to that
// tab's page and keeps the red dots of the sprite and seal tabs.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class BossView : public XuiBaseView {
 public:
  // Bar positions from 1 in this order.
  static const std::vector<int>& Tabs();
  static constexpr double kTabbarX = 40;
  static constexpr double kTabbarY = 512;
  static constexpr double kTabbarScale = 0.88;  // seven toggles in the frame
  static constexpr int kTabbarZ = 50;

  BossView();
  ~BossView() override;

  TabPage* GetPage(int tab) const;
  template <class P>
  P* GetPageAs(int tab) const {
    return dynamic_cast<P*>(GetPage(tab));
  }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  bool GetTabRemind(int tab) const;
  void SelectTabCallback(int position);
  void RemindChange(const std::string& name, int count);
  // Both dots from the reminder counts, or one dot.
  void FlushTabbarBtn();
  void FlushTabbarBtn(int tab, int count);

  XuiUiNode OnGetUiNode(std::string_view name) override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void SetTabRemind(int tab, bool on);

  std::map<int, std::unique_ptr<TabPage>> page_list;
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<TabbarFunUi> tabbar_fun_ui_;
  ScopedBinding remind_evt;
};
