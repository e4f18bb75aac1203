// The back-stage kinds' page rows against their windows and the model: every act a window lists
// has one row for that window, its page is a page of its own, and the event the row names is the
// one the kind's handler set fires and the page listens to once set up on the window's nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_kind_pages.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_back_view.h"
#include "game/common/view_name.h"
#include "runtime/event_system.h"

namespace {

std::vector<int> Firsts(const std::vector<std::pair<int, int>>& layouts) {
  std::vector<int> acts;
  for (const auto& [act, layout] : layouts) acts.push_back(act);
  return acts;
}

class BsKindPageRowsTest : public BackStageTest {
 protected:
  // The windows by name, with the acts each makes a page for.
  std::map<std::string_view, std::pair<ActivitySetWindow*, std::vector<int>>> Windows() const {
    return {{ViewName::BackStageActivity, {ctrl->GetView(), BackStageActivityView::PageTabs()}},
            {ViewName::SpringFestival, {ctrl->GetSpringView(), Firsts(SpringFestivalActView::PageLayouts())}},
            {ViewName::LaberFestivalView, {ctrl->GetLaberView(), BackStageLaberFestivalActView::PageActs()}},
            {ViewName::NationalDayActs, {ctrl->GetNationalView(), Firsts(NationalDayActsView::PageLayouts())}},
            {ViewName::OldUserBackView, {ctrl->GetOldUserBackView(), Firsts(BackStageOldUserBackView::PageLayouts())}},
            {ViewName::OldUserActiveView,
             {ctrl->GetOldUserActiveView(), Firsts(BackStageOldUserActiveView::PageLayouts())}}};
  }
  std::string_view FiredEvent(int act_id) const {
    const BsKindRow* s = data->GetActHandlers(act_id);
    if (!s) return {};
    return s->event ? s->event->name : s->fires;
  }
};

TEST_F(BsKindPageRowsTest, EveryListedActHasOneRowInItsWindowAndEveryRowIsListed) {
  std::set<std::pair<std::string_view, int>> seen;
  for (const ActKindPageRow& r : BackStageKindPageRows()) {
    EXPECT_TRUE(seen.insert({r.window, r.act_id}).second) << r.window << " " << r.act_id << " twice";
    EXPECT_TRUE(r.make) << r.act_id;
  }
  const auto windows = Windows();
  for (const auto& [name, w] : windows) {
    ASSERT_TRUE(w.first) << name;
    for (int act : w.second) {
      EXPECT_TRUE(seen.count({name, act})) << name << " lists " << act << " without a row";
      EXPECT_FALSE(dynamic_cast<HostedTabPage*>(w.first->GetPage(act))) << name << " hosts " << act;
    }
  }
  for (const auto& [name, act] : seen) {
    ASSERT_TRUE(windows.count(name)) << name;
    const std::vector<int>& listed = windows.at(name).second;
    EXPECT_NE(std::find(listed.begin(), listed.end(), act), listed.end()) << name << " has a row for " << act;
  }
}

TEST_F(BsKindPageRowsTest, TheRowsEventIsFiredByItsKindAndBoundByItsPage) {
  EventBus* bus = EventBus::Current();
  ASSERT_TRUE(bus);
  const auto windows = Windows();
  for (const ActKindPageRow& r : BackStageKindPageRows()) {
    SCOPED_TRACE(std::to_string(r.act_id));
    if (r.event.empty()) {
      EXPECT_EQ(FiredEvent(r.act_id), std::string_view());
      continue;
    }
    EXPECT_EQ(FiredEvent(r.event_kind ? r.event_kind : r.act_id), r.event);
    ActivitySetWindow* w = windows.at(r.window).first;
    ASSERT_TRUE(w);
    w->Load(r.act_id);
    h.Step(2);
    std::unique_ptr<ActivityPage> page = r.make();
    const std::size_t before = bus->HandlerCount(r.event);
    page->InitPage(w);
    EXPECT_GT(bus->HandlerCount(r.event), before) << "the page does not listen to " << r.event;
    page->DeleteMe();
  }
}

TEST_F(BsKindPageRowsTest, EveryActsHandlersComeFromOneKind) {
  EXPECT_EQ(data->RowsRegisteredTwice(), std::vector<int>{});
  // A second kind bringing a handler the act already has is caught, not silently preferred.
  const BackStageActivityData twice([](BackStageActivityData& d) {
    d.RegisterRow(BACK_STAGE_ACT_ID::DAILY_RECHARGE, {.remind = [](int) { return true; }, .names = "another kind"});
  });
  EXPECT_EQ(twice.RowsRegisteredTwice(), std::vector<int>{BACK_STAGE_ACT_ID::DAILY_RECHARGE});
}

}  // namespace
