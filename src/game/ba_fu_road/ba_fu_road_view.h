#pragma once
// The overlord-road window: four tabs (gift bags, free shop, explore, god-equipment boss), each
// a page; once every gift bag is fetched it opens on the free shop for good and hides the
// gift-bag tab.
#include <map>
#include <memory>
#include <string_view>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class BaFuRoadView : public XuiBaseView {
 public:
  static constexpr int kTabs = 4;

  BaFuRoadView();
  ~BaFuRoadView() override;

  TabPage* GetPage(int tab) const;
  ViewTabbar& GetTabbar() { return tabbar_; }
  int GetDefIndex() const { return def_index; }
  // The tab whose dot follows that reminder, 0 for another name.
  static int TabOfRemind(std::string_view name);
  static std::string TitlePath(int tab);
  void SelectTabCallback(int tab);
  void CheckShowTab();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitTabbar();

  std::map<int, std::unique_ptr<TabPage>> page_list_;
  ViewTabbar tabbar_;
  ScopedBinding remind_evt_;
};
