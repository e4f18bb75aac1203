#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/other_event_type.h"
#include "runtime/runtime.h"

namespace {
using Change = std::pair<std::string, int>;

struct Recorder {
  std::vector<Change> reminds, groups;
  ScopedBinding a{GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE,
                                          [this](std::string n, int c) { reminds.emplace_back(n, c); })};
  ScopedBinding b{GlobalEventSystem::Bind(OtherEventType::REMINDGROUP_CAHANGE,
                                          [this](std::string n, int c) { groups.emplace_back(n, c); })};
};
}  // namespace

TEST(RemindManager, EachDoRemindRunsTheCheckOnceAndPublishesOnlyChanges) {
  Runtime rt;
  RemindManager rm;
  Recorder rec;
  int calls = 0;
  std::vector<int> answers{1, 1, 0, 3};
  std::string seen;
  // The check consumes state, so a second call per DoRemind would skip an answer.
  rm.RegisterCheckRemind(
      [&](std::string_view name) {
        seen = name;
        return answers[static_cast<std::size_t>(calls++)];
      },
      RemindName::Mail);
  for (int i = 0; i < 4; ++i) rm.DoRemind(RemindName::Mail);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(seen, "Mail");
  EXPECT_EQ(rec.reminds, (std::vector<Change>{{"Mail", 1}, {"Mail", 0}, {"Mail", 3}}));
  EXPECT_EQ(rm.GetRemind(RemindName::Mail), 3);

  // Unregistered names run nothing and read 0; a first answer of 0 is no change.
  rm.DoRemind(RemindName::Exploit);
  EXPECT_EQ(rm.GetRemind(RemindName::Exploit), 0);
  rm.RegisterCheckRemind([](std::string_view) { return 0; }, RemindName::Exploit);
  rm.DoRemind(RemindName::Exploit);
  EXPECT_EQ(rec.reminds.size(), 3u);
}

TEST(RemindManager, GroupsSumTheirMembersAndPublishChangedSums) {
  Runtime rt;
  RemindManager rm;
  Recorder rec;
  int a = 0, b = 0;
  rm.RegisterCheckRemind([&](std::string_view) { return a; }, RemindName::MyDicPage3);
  rm.RegisterCheckRemind([&](std::string_view) { return b; }, RemindName::Mail);
  rm.SetRemindGroup(RemindGroupName::MyDic, {std::string(RemindName::MyDicPage3), std::string(RemindName::Mail)});

  a = 2;
  rm.DoRemind(RemindName::MyDicPage3);
  b = 1;
  rm.DoRemind(RemindName::Mail);
  // Moving one count from a member to the other leaves the sum: the name changes, the group does not.
  a = 1;
  b = 2;
  rm.DoRemind(RemindName::MyDicPage3);
  rm.DoRemind(RemindName::Mail);
  EXPECT_EQ(rec.groups, (std::vector<Change>{{"MyDic", 2}, {"MyDic", 3}, {"MyDic", 2}, {"MyDic", 3}}));
  EXPECT_EQ(rm.GetRemindGroup(RemindGroupName::MyDic), 3);
  EXPECT_EQ(rm.GetRemindGroupCounts(RemindGroupName::MyDic),
            (std::map<std::string, int>{{"Mail", 2}, {"MyDicPage3", 1}}));
  EXPECT_EQ(rm.GetRemindGroup(RemindGroupName::VipView), 0);
}

TEST(RemindManager, ACheckThatAsksForItsOwnNameDoesNotRecurse) {
  Runtime rt;
  RemindManager rm;
  int calls = 0;
  rm.RegisterCheckRemind(
      [&](std::string_view name) {
        ++calls;
        rm.DoRemind(name);
        return 1;
      },
      RemindName::Mail);
  rm.DoRemind(RemindName::Mail);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rm.GetRemind(RemindName::Mail), 1);
  // Once it has answered, the name runs again.
  rm.DoRemind(RemindName::Mail);
  EXPECT_EQ(calls, 2);
}

TEST(RemindManager, ACheckReplacedWhileItRunsFinishesAndTheNewOneAnswersNext) {
  Runtime rt;
  RemindManager rm;
  Recorder rec;
  std::string kept = "the first check's own state";
  rm.RegisterCheckRemind(
      [&rm, kept](std::string_view) {
        rm.RegisterCheckRemind([](std::string_view) { return 2; }, RemindName::Mail);
        // Still whole after its replacement (ASan watches the captured text).
        return kept.empty() ? 0 : 1;
      },
      RemindName::Mail);
  rm.DoRemind(RemindName::Mail);
  rm.DoRemind(RemindName::Mail);
  EXPECT_EQ(rec.reminds, (std::vector<Change>{{"Mail", 1}, {"Mail", 2}}));
}

TEST(RemindManager, ASlotRunsItsNamesCheckAndOnlyForTheManagerThatGaveIt) {
  Runtime rt;
  Recorder rec;
  RemindManager::Slot stale;
  {
    RemindManager first;
    EXPECT_TRUE(first.FindSlot(RemindName::Mail).Empty());
    first.RegisterCheckRemind([](std::string_view) { return 1; }, RemindName::Mail);
    stale = first.FindSlot(RemindName::Mail);
    ASSERT_FALSE(stale.Empty());
    EXPECT_TRUE(first.DoRemind(stale));
    EXPECT_EQ(first.GetRemind(RemindName::Mail), 1);
  }
  // A manager built in its place (the same address, as often as not) refuses the old slot.
  RemindManager rm;
  int answer = 2;
  rm.RegisterCheckRemind([&](std::string_view) { return answer; }, RemindName::Mail);
  EXPECT_FALSE(rm.DoRemind(stale));
  EXPECT_FALSE(rm.DoRemind(RemindManager::Slot{}));
  EXPECT_EQ(rm.GetRemind(RemindName::Mail), 0);
  const RemindManager::Slot slot = rm.FindSlot(RemindName::Mail);
  EXPECT_TRUE(rm.DoRemind(slot));
  EXPECT_EQ(rm.GetRemind(RemindName::Mail), 2);
  // A check registered again under the name answers through the slot found before.
  rm.RegisterCheckRemind([](std::string_view) { return 5; }, RemindName::Mail);
  EXPECT_TRUE(rm.DoRemind(slot));
  EXPECT_EQ(rec.reminds, (std::vector<Change>{{"Mail", 1}, {"Mail", 2}, {"Mail", 5}}));
}

TEST(RemindManager, TheExtraArgumentsCallersPassChangeNothing) {
  Runtime rt;
  RemindManager rm;
  Recorder rec;
  // The forms the features register with: no extra argument, a flag, a flag and a number.
  rm.RegisterCheckRemind([](std::string_view) { return 1; }, RemindName::GuildBoss);
  rm.RegisterCheckRemind([](std::string_view) { return 2; }, RemindName::GuildRedEnvelope, true);
  rm.RegisterCheckRemind([](std::string_view) { return 3; }, RemindName::GuildInfoWarn, true, 2);
  rm.SetRemindGroup(RemindGroupName::MyDic,
                    {std::string(RemindName::GuildBoss), std::string(RemindName::GuildRedEnvelope),
                     std::string(RemindName::GuildInfoWarn)});
  for (std::string_view n : {RemindName::GuildBoss, RemindName::GuildRedEnvelope, RemindName::GuildInfoWarn})
    rm.DoRemind(n);
  EXPECT_EQ(rec.reminds, (std::vector<Change>{{"GuildBoss", 1}, {"GuildRedEnvelope", 2}, {"GuildInfoWarn", 3}}));
  EXPECT_EQ(rm.GetRemindGroup(RemindGroupName::MyDic), 6);

  // The empty name holds no check and reads 0.
  rm.RegisterCheckRemind([](std::string_view) { return 5; }, "");
  rm.DoRemind("");
  EXPECT_EQ(rm.GetRemind(""), 0);
  EXPECT_EQ(rec.reminds.size(), 3u);
}

TEST(RemindName, KnownNamesAreTheConstants) {
  EXPECT_TRUE(RemindName::IsKnown("ArenaCanFight"));
  EXPECT_FALSE(RemindName::IsKnown("arenacanfight"));
  EXPECT_TRUE(RemindGroupName::IsKnown(RemindGroupName::VipView));
  EXPECT_FALSE(RemindGroupName::IsKnown("Mail"));
}
