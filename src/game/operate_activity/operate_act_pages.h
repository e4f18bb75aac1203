#pragma once
// The pages of the operated acts' tabs: one row per window and act id of the kind list, and the
// pages shared by a family of acts (every race act, the two money ranks). A page another feature
// draws stays a hosted page until that feature adds its row here.
#include <memory>
#include <string_view>
#include <vector>

#include "game/common/activity_kind_rows.h"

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

const std::vector<ActKindPageRow>& OperateKindPageRows();
// The window's page for the act; a hosted page when no row names it.
std::unique_ptr<ActivityPage> MakeOperateActPage(std::string_view window, int act_id);
std::unique_ptr<ActivityPage> MakeOperateSportsActPage();
std::unique_ptr<ActivityPage> MakeOperateMoneyRankPage();
