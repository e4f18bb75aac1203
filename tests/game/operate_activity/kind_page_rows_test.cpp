// The operated kinds' page rows against the two windows and the model: every act a window lists
// has one row for that window, its page is a page of its own, and the event the row names is the
// one the kind's handler set fires and the page listens to once set up on the window's nodes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/operate_activity/operate_act_pages.h"
#include "game/operate_activity/operate_activity_views.h"
#include "game/operate_activity/spring_festival/spring_festival_activity_view.h"
#include "operate_activity_fixture.h"
#include "runtime/event_system.h"

namespace {

using BigTypeKey = OperateActivityData::BigTypeKey;

class KindPageRowsTest : public OperateActTest {
 protected:
  // The windows by name, with the acts each makes a page for.
  std::map<std::string_view, std::pair<OperateActSetWindow*, const std::vector<int>*>> Windows() const {
    if (!spring) {
      spring = MakeView<TimeDefSpringFestivalActView>();
      for (const auto& [act, layout] : TimeDefSpringFestivalActView::PageLayouts()) spring_acts.push_back(act);
    }
    return {{ViewName::OperateActivity, {ctrl->GetView(), &OperateActivityView::PageActs()}},
            {ViewName::WeekendsActivity, {ctrl->GetWeekendsView(), &OperateWeekendsActView::PageActs()}},
            {TimeDefSpringFestivalActView::kName, {spring.get(), &spring_acts}}};
  }
  // The spring window, which no controller makes.
  mutable ViewPtr<TimeDefSpringFestivalActView> spring;
  mutable std::vector<int> spring_acts;
  // The event the kind's handler set fires; the standard group fires the races' event.
  std::string_view FiredEvent(int act_id) const {
    const OperateKindRow* s =
        act_id == TabIndex::operact_standard_group ? data->GetBigTypeSet(BigTypeKey::SportsType) : data->GetSet(act_id);
    if (!s) return {};
    return s->event ? s->event->name : s->fires;
  }
};

TEST_F(KindPageRowsTest, EveryListedActHasOneRowInItsWindowAndEveryRowIsListed) {
  std::set<std::pair<std::string_view, int>> seen;
  for (const ActKindPageRow& r : OperateKindPageRows()) {
    EXPECT_TRUE(seen.insert({r.window, r.act_id}).second) << r.window << " " << r.act_id << " twice";
    EXPECT_TRUE(r.make) << r.act_id;
  }
  for (const auto& [name, w] : Windows()) {
    ASSERT_TRUE(w.first) << name;
    for (int act : *w.second) {
      EXPECT_TRUE(seen.count({name, act})) << name << " lists " << act << " without a row";
      // The window holds the row's page, not a placeholder.
      EXPECT_FALSE(dynamic_cast<HostedTabPage*>(w.first->GetPage(act))) << name << " hosts " << act;
    }
  }
  for (const auto& [name, act] : seen) {
    const std::vector<int>& listed = *Windows().at(name).second;
    EXPECT_NE(std::find(listed.begin(), listed.end(), act), listed.end()) << name << " has a row for " << act;
  }
}

TEST_F(KindPageRowsTest, TheRowsEventIsFiredByItsKindAndBoundByItsPage) {
  EventBus* bus = EventBus::Current();
  ASSERT_TRUE(bus);
  for (const ActKindPageRow& r : OperateKindPageRows()) {
    SCOPED_TRACE(std::to_string(r.act_id));
    if (r.event.empty()) {
      EXPECT_EQ(FiredEvent(r.act_id), std::string_view());
      continue;
    }
    EXPECT_EQ(FiredEvent(r.event_kind ? r.event_kind : r.act_id), r.event);
    OperateActSetWindow* w = Windows().at(r.window).first;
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

TEST_F(KindPageRowsTest, EveryActsHandlersComeFromOneKind) {
  EXPECT_EQ(data->RowsRegisteredTwice(), std::vector<int>{});
  // A second kind registering the same act is caught, not silently preferred.
  data->RegisterRow(TabIndex::operact_daily_recharge, {.set = [](const OperateActData&) {}, .names = "another kind"});
  EXPECT_EQ(data->RowsRegisteredTwice(), std::vector<int>{TabIndex::operact_daily_recharge});
}

}  // namespace
