#pragma once
// The honour window: the arena page, the arena ranking page and the honour page under one tab
// bar. The arena tab shows only once the server is old enough and the role high enough.
#include <map>
#include <memory>
#include <vector>

#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class HonorView : public XuiBaseView {
 public:
  // The arena's two pages come from the arena, which makes the window.
  HonorView(std::unique_ptr<TabPage> arena_page, std::unique_ptr<TabPage> arena_rank_page);
  ~HonorView() override;

  static const std::vector<int>& Tabs();
  TabPage* GetPage(int tab) const;
  Tabbar* GetTabbar() const { return tabbar_.GetBar(); }
  // Whether the arena tab is offered: ArenaConfig's OpenDay and OpenLevel.
  static bool IsArenaOpen();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void FlushArenaRemind();

  std::map<int, std::unique_ptr<TabPage>> page_list;
  ViewTabbar tabbar_;
  EventHandle remind_event_ = 0;
};
