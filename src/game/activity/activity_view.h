#pragma once
// The daily activity window: the liveness count, its bar and chests, and the liveness list of
// the day's activities on tab 1, the time-limited page on tab 2 and the sprite page on tab 3.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/activity/activity_renders.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class ActivityView : public XuiBaseView {
 public:
  static constexpr int kBubbleSeconds = 6;

  ActivityView();
  ~ActivityView() override;

  TabPage* GetPage(int tab) const;
  ListView* GetActList() const { return act_list_.get(); }
  ActivityBoxRender* GetBox(int chest) const;
  bool GetTabRemind(int tab) const;
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  int GetBubbleTime() const { return time_; }
  // The liveness bar's percent for a count against the last chest's threshold.
  static double BarPercent(int count, int last_threshold);
  // A page's own word on its tab's red dot.
  // The sprite tab's dot: the spirit can be raised.
  void FlushSpriteTabRemind();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void CreateActList();
  void FlushActList();
  void FlushActiveDegree();
  void RemindChange(const std::string& name, int count);
  void UptateTabbarRemind();
  void FlushBubbleCd();
  void SetBubbleVisible(bool on);
  void SetTabRemind(int tab, bool on);

  std::map<int, std::unique_ptr<TabPage>> page_list;
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<TabbarFunUi> tabbar_fun_ui_;
  std::unique_ptr<ListView> act_list_;
  std::map<int, engine::RefPtr<ActivityBoxRender>> activity_boxes;
  int time_ = 0;
  ScopedBinding remind_handle_;
  TimerHandle bubble_timer_;
};
