#pragma once
// The pages of the operated acts' tabs: one per act id of a window's page table, and the pages
// shared by a family of acts (every race act, the two money ranks). A page another feature
// draws stays a hosted page until that feature adds its case here.
#include <memory>

#include "game/common/activity_set_window.h"

// A page with inner buttons whose red dots the window asks it to refresh.
class OperateRemindPage {
 public:
  virtual ~OperateRemindPage() = default;
  virtual void FlushRemind() = 0;
};

// The standard-group page until it is drawn: hosted, counting the refreshes of its dots.
class OperateSportsGroupHostedPage : public HostedTabPage, public OperateRemindPage {
 public:
  void FlushRemind() override { ++remind_flushes; }
  int remind_flushes = 0;
};

// A page shared by several tabs: it keeps the first window it is given until its release.
class OperateSharedHostedPage : public HostedTabPage {
 public:
  void InitPage(XuiBaseView* view) override {
    if (!GetView()) HostedTabPage::InitPage(view);
  }
};

std::unique_ptr<ActivityPage> MakeOperateActPage(int act_id);
std::unique_ptr<ActivityPage> MakeOperateSportsActPage();
std::unique_ptr<ActivityPage> MakeOperateMoneyRankPage();
