#pragma once
// The forge window: a bar of eight tabs over their page objects, the frame and title per tab,
// and the tab red dots from the forge, gem and privilege-card reminders.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class EquipForgeView : public XuiBaseView {
 public:
  // The tabs in bar order.
  static const std::vector<int>& Tabs();

  EquipForgeView();
  ~EquipForgeView() override;

  void RemindChange(const std::string& name, int num);
  // One tab's dot from (tab, count), or every tab's when not given.
  void UptateTabbarRemind(std::optional<std::pair<int, int>> pair = std::nullopt);
  TabPage* GetPage(int tab) const;
  Tabbar* GetTabbar() const { return tabbar_.GetBar(); }
  // The bar position of a tab (from 1); 0 for none.
  static int PositionOf(int tab);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar(int tab);
  void SetTabDot(int tab, bool on);

  std::map<int, std::unique_ptr<TabPage>> page_list;
  ViewTabbar tabbar_;
  ScopedBinding remind_binding_;
};
