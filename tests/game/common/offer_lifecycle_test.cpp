// The day-refreshed offer shape on the in-game client: when an offer asks for its state, the
// order a stored answer is announced in, the once-per-value guard, and the twice texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/common/base_controller.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server_sprint/combine_server_sprint_ctrl.h"
#include "game/daily_compare/daily_compare_ctrl.h"
#include "game/goddess_blessing/goddess_blessing_ctrl.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/fun_open_rules.h"
#include "support/in_game_test.h"

namespace {

// A controller that only counts how often its offer asks for its state.
class TestOffer : public BaseController {
 public:
  explicit TestOffer(OfferLifecycle::Refresh refresh)
      : life(
            *this, [this] { ++sent; }, refresh) {}
  // Members are built in this order, so the count is already zero when life is built and still
  // exists while life is torn down.
  int sent = 0;
  OfferLifecycle life;
};

class OfferLifecycleTest : public InGameTest {
 protected:
  // The helpers fire the events themselves instead of calling the offer, so the offer's own
  // bindings are tested too.
  static void RoleInfo() { GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO); }
  static void PassDay() { GlobalEventSystem::Fire(OtherEventType::PASS_DAY); }
};

TEST_F(OfferLifecycleTest, AnOfferAsksAtTheFirstRoleInformationOnlyAndAtEveryDayChangeIfItIsDayRefreshed) {
  struct Case {
    OfferLifecycle::Refresh refresh;
    bool day_first;
    std::vector<int> sent_after;  // after: (day change), role info, role info, day change
  };
  const Case cases[] = {
      {OfferLifecycle::Refresh::EveryDay, false, {1, 1, 2}},
      {OfferLifecycle::Refresh::EveryDay, true, {2, 2, 3}},
      {OfferLifecycle::Refresh::LoginOnly, false, {1, 1, 1}},
      {OfferLifecycle::Refresh::LoginOnly, true, {1, 1, 1}},
  };
  // Take the second case: the early day change sends once, the first role information makes it 2,
  // the repeated one adds nothing, and the last day change makes it 3. A login-only offer ends at
  // 1 in both of its cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.refresh == OfferLifecycle::Refresh::EveryDay ? "every day" : "login only") +
                 (c.day_first ? ", a day change before login" : ""));
    // Each case gets its own offer, so the count and the waiting state start afresh. It is
    // destroyed at the end of the pass, before the two events fired after the loop.
    TestOffer offer(c.refresh);
    EXPECT_TRUE(offer.life.WaitingForRole());
    if (c.day_first) {
      PassDay();
      EXPECT_EQ(offer.sent, c.refresh == OfferLifecycle::Refresh::EveryDay ? 1 : 0);
    }
    RoleInfo();
    EXPECT_EQ(offer.sent, c.sent_after[0]);
    EXPECT_FALSE(offer.life.WaitingForRole());
    RoleInfo();
    EXPECT_EQ(offer.sent, c.sent_after[1]);
    PassDay();
    EXPECT_EQ(offer.sent, c.sent_after[2]);
  }
  // Gone with its controller: nothing of it answers later events.
  PassDay();
  RoleInfo();
}

TEST_F(OfferLifecycleTest, AStoredAnswerIsAnnouncedByItsEventThenItsRedDotsAndTheIconRowAsksItsRuleAfter) {
  std::vector<std::string> order;
  // Set by the store step given to Handle, so the event's handler can tell whether the answer was
  // in place when it ran.
  bool stored = false;
  auto event = GlobalEventSystem::Bind(WelfareEventType::GODDESS_BLESSING_DATA_CHANGE,
                                       [&] { order.push_back(stored ? "event after store" : "event before store"); });
  RemindManager::Instance->RegisterCheckRemind(
      [&](std::string_view) {
        order.push_back("remind");
        return 0;
      },
      RemindName::DailyCompare);
  h.Step();
  FunOpenRules::Set(ViewName::GoddessBlessingView, [&] {
    order.push_back("icon");
    return true;
  });
  // Setting up the check and the rule may have called them already; only calls from here on should
  // count.
  order.clear();
  // With no event, icon view or red dot named, an announcement must call nothing, neither at once
  // nor in the two steps after it.
  OfferLifecycle::Announce({});
  h.Step(2);
  EXPECT_TRUE(order.empty()) << "every step switched off";

  TestOffer offer(OfferLifecycle::Refresh::EveryDay);
  // The store step runs first, then the event fires, then the red dot's check is asked.
  offer.life.Handle([&] { stored = true; }, {.event = &WelfareEventType::GODDESS_BLESSING_DATA_CHANGE,
                                             .icon_view = ViewName::GoddessBlessingView,
                                             .reminds = {RemindName::DailyCompare}});
  // Compared before any further step, so the event and the red dot must both have been dealt with
  // inside Handle.
  ASSERT_EQ(order, (std::vector<std::string>{"event after store", "remind"}));
  h.Step(2);
  // Stops the test if no third entry came, because the next line reads it. More than three are
  // allowed, as the rule may be asked more than once.
  ASSERT_GE(order.size(), 3u) << "the HUD re-lays the icon's row on a later tick";
  EXPECT_EQ(order[2], "icon");
  // The handler works on this test's local variables, so it must not stay bound after them.
  GlobalEventSystem::UnBind(event);
}

TEST(OncePerValueTest, EachValueGoesOnceUntilAnotherOrAReset) {
  // Only the last value is remembered: of 100, 100, 101, 100 the second alone is held back. Reset
  // forgets it, so 100 may go again straight after.
  OncePerValue<std::int64_t> once;
  EXPECT_TRUE(once.ShouldSend(100));
  EXPECT_FALSE(once.ShouldSend(100));
  EXPECT_TRUE(once.ShouldSend(101));
  EXPECT_TRUE(once.ShouldSend(100)) << "a value that comes back after another goes again";
  once.Reset();
  EXPECT_TRUE(once.ShouldSend(100));
}

TEST_F(OfferLifecycleTest, OfferTimesAreOnTheServerClock) { EXPECT_EQ(OfferNow(), TimeCtrl::ServerNowSeconds()); }

TEST_F(OfferLifecycleTest, ASecondOfferControllerOrModelLogsItsTextAndTakesTheInstance) {
  {
    // Capturing has to start before the controller is built, since its construction is what logs
    // the texts. One construction logs two of them because each controller brings its own model.
    engine::logging::Capture cap;
    // The block's end destroys this controller before the next pair is tried.
    auto second = std::make_unique<GoddessBlessingCtrl>();
    EXPECT_EQ(cap.ErrorsContaining("[GoddessBlessingCtrl]:Attempt to create singleton twice!"), 1u);
    EXPECT_EQ(cap.ErrorsContaining("[GoddessBlessingData]:Attempt to create singleton twice!"), 1u);
    EXPECT_EQ(GoddessBlessingCtrl::Instance, second.get());
  }
  {
    engine::logging::Capture cap;
    auto second = std::make_unique<CombineServerCtrl>();
    EXPECT_EQ(cap.ErrorsContaining("[CombineServerCtrl]:Attempt to create singleton twice!"), 1u);
    // The models' texts differ in spelling and punctuation from one offer to another and are
    // matched letter for letter.
    EXPECT_EQ(cap.ErrorsContaining("[CombineServerData] Attemp to create a singleton twice !"), 1u);
    // This case checks the model's instance, reached through the new controller, where the others
    // check the controller's.
    EXPECT_EQ(CombineServerData::Instance, second->GetData());
  }
  {
    engine::logging::Capture cap;
    auto second = std::make_unique<CombineServerSprintCtrl>();
    EXPECT_EQ(cap.ErrorsContaining("[CombineServerSprintCtrl]:Attempt to create singleton twice!"), 1u);
    EXPECT_EQ(cap.ErrorsContaining("[CombineServerSprintData] Attemp to create a singleton twice !"), 1u);
    EXPECT_EQ(CombineServerSprintCtrl::Instance, second.get());
  }
  {
    engine::logging::Capture cap;
    auto second = std::make_unique<DailyCompareCtrl>();
    EXPECT_EQ(cap.ErrorsContaining("[DailyCompareCtrl]:Attempt to create singleton twice!"), 1u);
    EXPECT_EQ(cap.ErrorsContaining("[DailyCompareData]:Attempt to create singleton twice!"), 1u);
    EXPECT_EQ(DailyCompareCtrl::Instance, second.get());
  }
}

}  // namespace
