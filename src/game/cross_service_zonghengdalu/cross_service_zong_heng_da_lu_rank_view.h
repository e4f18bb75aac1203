#pragma once
// The land-war rank window: personal and camp rankings, the land-war, beast-battle and
// daily-bounty rank rewards and the mineral ranking, six tabs over page objects made with the
// window; and the award window, the land-war rank rewards beside a column of buttons.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class CrossServiceZongHengDaLuRankView : public XuiBaseView {
 public:
  static const std::vector<int>& Tabs();

  CrossServiceZongHengDaLuRankView();
  ~CrossServiceZongHengDaLuRankView() override;

  TabPage* GetPage(int tab) const;
  ViewTabbar& GetTabbar() { return tabbar_; }
  // The reminder's tab, or 0 for a name no tab shows.
  static int RemindTab(std::string_view name);
  void RemindChange(std::string_view name);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::map<int, std::unique_ptr<TabPage>> page_list;
  ViewTabbar tabbar_;
  ScopedBinding remind_binding_;
};

class CrossServiceZongHengDaLuAwardsView : public XuiBaseView {
 public:
  CrossServiceZongHengDaLuAwardsView();
  ~CrossServiceZongHengDaLuAwardsView() override;
  int GetPageIndex() const { return pageIndex; }
  ListView* GetButtonList() const { return btn_list_.get(); }
  GridScroll* GetGrid() const { return grid_.get(); }
  void OnUpdataRank(bool jump);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SelectPageCallback(BaseRender* cell, int index);
  std::unique_ptr<ListView> btn_list_;
  std::unique_ptr<GridScroll> grid_;
  ScopedBinding gift_binding_;
  int pageIndex = 1;
};
