#pragma once
// The guild window: one tab for a role outside a guild (the join list), nine for members. It
// decides which tabs show, gates the activity tab, asks the server for the guild's data when it
// opens, routes flushes to the shown tab's page and shows the guild red dots on its tabs.
#include <map>
#include <memory>
#include <vector>

#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "game/guild/guild_pages.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class GuildView : public XuiBaseView {
 public:
  // The tabs in bar order.
  static const std::vector<int>& Tabs();
  static int PositionOf(int tab);

  GuildView();
  ~GuildView() override;

  void SetTabVisible();
  // False when the tab was refused (the bar stays where it was).
  bool OnTabChangeHandler(int tab);
  // Whether a click on the tab is refused, with the floating text it shows.
  static std::optional<std::string> RefuseReason(int tab);
  void RemindChange(const std::string& remind_name, int count);
  void FlushTabbar();
  void SetGuildStorageData();
  void CloseVisible() override;

  GuildPage* GetPage(int tab) const;
  Tabbar* GetTabbar() const { return tabbar_.GetBar(); }
  int GetNowSelect() const { return nowSelect; }
  int show_index_calls = 0;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  static bool IsMember();

  std::map<int, std::unique_ptr<GuildPage>> page_list;
  ViewTabbar tabbar_;
  int nowSelect = 0;
  ScopedNotify role_event_, bag_event_, item_config_event_;
  ScopedBinding remind_binding_;
};
