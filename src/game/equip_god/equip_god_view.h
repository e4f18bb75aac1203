/*
 * Declares a window that owns its tab pages and their bar, and steers both from the base view's
 * protected callbacks.
 */
#pragma once
// The god-equipment window: exchange, upgrade and decompose tabs under one bar.
#include <map>
#include <memory>
#include <vector>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class EquipGodView : public XuiBaseView {
 public:
  // The tabs in bar order.
  static const std::vector<int>& Tabs();

  EquipGodView();
  ~EquipGodView() override;

  // Null when the tab has no page. The view keeps ownership, so the pointer must not outlive it.
  TabPage* GetPage(int tab) const;
  Tabbar* GetTabbar() const { return tabbar_.GetBar(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();

  // Keyed by TabIndex value and filled once, in the constructor.
  std::map<int, std::unique_ptr<TabPage>> page_list;
  ViewTabbar tabbar_;
  ScopedBinding remind_binding_;
};
