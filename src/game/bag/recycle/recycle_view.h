#pragma once
// The recycle window: a bar of three tabs (equipment recycle, four-symbol recycle, recycle-count
// targets) over their pages, the title per tab, the targets tab's red dot, and the warehouse a
// flush chose, kept for the four-symbol tab until the window closes.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class RecycleInfoPage;
class SiXiangRecycleInfoPage;

class RecycleView : public XuiBaseView {
 public:
  // The tabs in bar order.
  static const std::vector<int>& Tabs();

  RecycleView();
  ~RecycleView() override;

  void SelectTabCallback(int tab);
  void RemindChange(const std::string& name, int num);
  TabPage* GetPage(int tab) const;
  RecycleInfoPage* GetInfoPage() const { return info_page_; }
  SiXiangRecycleInfoPage* GetSiXiangPage() const { return sixiang_page_; }
  Tabbar* GetTabbar() const { return tabbar_.GetBar(); }
  bool IsExplore() const { return isExplore; }
  bool IsUnlimitExplore() const { return isUnlimitExplore; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void SetTitleByTab(int tab);
  void FlushTargetsDot();

  std::map<int, std::unique_ptr<TabPage>> page_list;
  RecycleInfoPage* info_page_ = nullptr;
  SiXiangRecycleInfoPage* sixiang_page_ = nullptr;
  ViewTabbar tabbar_;
  bool isExplore = false;
  nlohmann::json exploreData;
  bool isUnlimitExplore = false;
  nlohmann::json unlimitExploreData;
  ScopedBinding remind_binding_;
};
