/*
 * Checks how numbers in scripted messages are pushed to an extreme value, and which send steps are
 * marked for it. The first test parses a nested message, changes it in place and compares the
 * numbers that moved with those that stayed. The second builds a scenario in memory and looks at
 * the marks on its steps. No server runs and no scenario file is read.
 */
#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <climits>
#include <string>

#include "boss.pb.h"
#include "extreme.h"
#include "scenario.h"

namespace {

using devserver::NumberExtreme;

TEST(DevServerExtreme, EveryGivenNumberGoesToTheEndButThoseThatNameSomething) {
  struct Case {
    NumberExtreme e;
    int number;
  };
  for (const Case& c : {Case{NumberExtreme::kMax, INT_MAX}, Case{NumberExtreme::kMin, INT_MIN},
                        Case{NumberExtreme::kMinusOne, -1}, Case{NumberExtreme::kZero, 0}}) {
    // Parsed anew for each case, since SetNumbersAt overwrites the numbers. With kMax, both
    // bossNum values (2 and 3) become INT_MAX while teleId stays 9301.
    SCWorldBossInfoIss msg;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "bossType: 1 bossData { config { teleId: 9301 openday: 5 levelOrVip { first: 1 } } bossNum: 2 "
        "configIndex: 1 sceneId: 30 } bossData { bossNum: 3 configIndex: 2 }",
        &msg));
    devserver::SetNumbersAt(msg, c.e);
    EXPECT_EQ(msg.bosstype(), 1);
    ASSERT_EQ(msg.bossdata_size(), 2);
    for (const WorldBossSceneEntry& entry : msg.bossdata()) EXPECT_EQ(entry.bossnum(), c.number);
    const WorldBossSceneEntry& first = msg.bossdata(0);
    EXPECT_EQ(first.config().openday(), c.number);
    EXPECT_EQ(first.config().levelorvip().first(), c.number);
    EXPECT_EQ(first.config().teleid(), 9301);
    EXPECT_EQ(first.configindex(), 1);
    EXPECT_EQ(first.sceneid(), 30);
    EXPECT_EQ(msg.bossdata(1).configindex(), 2);
    // A number the scenario did not give stays unset.
    EXPECT_FALSE(msg.bossdata(1).has_config());
  }
}

TEST(DevServerExtreme, OnlyTheNamedFilesSendAtTheEnd) {
  devserver::Scenario s;
  s.files = {"a.textproto", "b.textproto"};
  devserver::Rule a, b;
  a.file = "a.textproto";
  b.file = "b.textproto";
  devserver::Step send, delay;
  send.kind = devserver::Step::Kind::kSend;
  delay.kind = devserver::Step::Kind::kDelay;
  a.steps = {send, delay};
  b.steps = {send};
  s.rules = {a, b};
  std::string unknown;
  // A name that is not among the scenario's files makes the call fail and comes back in `unknown`.
  EXPECT_FALSE(devserver::SendAtExtreme(s, {"c.textproto"}, NumberExtreme::kMax, unknown));
  EXPECT_EQ(unknown, "c.textproto");
  ASSERT_TRUE(devserver::SendAtExtreme(s, {"b.textproto"}, NumberExtreme::kMin, unknown));
  EXPECT_FALSE(s.rules[0].steps[0].extreme);
  EXPECT_FALSE(s.rules[0].steps[1].extreme);
  // An empty mark equals no value, so this proves both that it was set and to which end.
  EXPECT_EQ(s.rules[1].steps[0].extreme, NumberExtreme::kMin);
}

}  // namespace
