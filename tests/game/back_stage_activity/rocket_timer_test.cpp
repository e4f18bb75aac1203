// The rocket build's cool-down: a deadline on the client clock, one 1-s check at most, data asked
// every second once the deadline has passed, and nothing while the act is closed.
#include <gtest/gtest.h>

#include "back_stage_fixture.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

class BackStageRocketTest : public BackStageTest {
 protected:
  void OpenRocket() {
    OpenActs({{ID::BUILD_ROCKET, 6}});
    Config(ID::BUILD_ROCKET, 6, "{act_name = 'r', end_time = 4102444800, config = {}}");
    Requests();
  }
  static BsActData Rocket(int rest) {
    BsActData d;
    d.set_act_id(ID::BUILD_ROCKET);
    d.mutable_build_rocket_info()->set_rest_time(rest);
    d.mutable_build_rocket_info()->set_buildpart(3);
    return d;
  }
  int Asks() {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_DATA && r.act_id() == ID::BUILD_ROCKET) ++n;
    return n;
  }
};

TEST_F(BackStageRocketTest, ACoolDownAsksOnceItsDeadlineHasPassedAndEveryTickAfter) {
  OpenRocket();
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::BUILD_ROCKET_DATA, [&] { ++fired; }));
  Data(Rocket(30));
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(data->RocketTimerRuns());
  EXPECT_EQ(data->GetBuildRocketInfo()->buildpart(), 3) << "passed through";
  h.Advance(29.5);
  EXPECT_EQ(Asks(), 0) << "not before 30 s";
  h.Advance(1.2);
  EXPECT_EQ(Asks(), 1) << "the first tick at or after 30 s";
  h.Advance(3.0);
  EXPECT_EQ(Asks(), 3) << "every tick until the answer changes";
  // A second positive record keeps the one timer and checks the newer deadline.
  Data(Rocket(10));
  Data(Rocket(10));
  EXPECT_TRUE(data->RocketTimerRuns());
  h.Advance(5.0);
  EXPECT_EQ(Asks(), 0);
  // -1 cancels at once; a later 0 is due on the next tick.
  Data(Rocket(-1));
  EXPECT_FALSE(data->RocketTimerRuns());
  EXPECT_FALSE(data->GetBuildRocketDeadline());
  h.Advance(12.0);
  EXPECT_EQ(Asks(), 0);
  Data(Rocket(0));
  h.Advance(3.05);
  EXPECT_EQ(Asks(), 3);
  EXPECT_EQ(fired, 5);
}

TEST_F(BackStageRocketTest, AClosedActSendsNothingAndItsClearStopsTheTimer) {
  OpenRocket();
  Data(Rocket(0));
  Entry(OT::DEL_ACT, ID::BUILD_ROCKET, 6);
  Requests();
  h.Advance(3.0);
  EXPECT_EQ(Asks(), 0);
  EXPECT_FALSE(data->RocketTimerRuns());
  EXPECT_FALSE(data->GetBuildRocketInfo());
}

}  // namespace
