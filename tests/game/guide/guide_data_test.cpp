// The finish set per role in the user defaults, and the tutorial tables read through GuideData.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "config/named_tables.h"
#include "core/login_event_type.h"
#include "engine/log.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "game/common/game_vo_manager.h"
#include "game/guide/guide_data.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;
using Words = std::array<std::uint32_t, 3>;

// Each test that stores finish words uses role ids of its own, so one test's saved text can't
// stand in for another's.
class GuideDataTest : public InGameTest {
 protected:
  ScopedNamedTable guide_table_{"ClientGuideCfg"};
  ScopedNamedTable fly_table_{"ClientTaskFlyCfg"};
  GuideData& data() { return *GuideData::Instance; }
  engine::UserDefaults& defaults() { return *engine::Services::Get().user_defaults; }
  // Only switches the id. The words in memory stay those of the previous role until InitLocalData
  // runs or the role data event fires, so tests load right after calling this.
  void UseRole(std::int64_t role) { GameVoManager::Instance->GetUserVo().cur_role_id = role; }
  // Has to match the key GuideData writes, since the tests seed, clear and read the store through
  // it; role 501 gives "guide_finish_set501".
  static std::string Key(std::int64_t role) { return "guide_finish_set" + std::to_string(role); }
};

TEST_F(GuideDataTest, AFinishedGuideSetsItsOwnBitAndIsStoredAtOnce) {
  ASSERT_NE(GuideData::Instance, nullptr);
  struct Case {
    int id;
    const char* text;
  };
  // The text is three unsigned 32-bit words in decimal, lowest ids first. Id 40 falls in word 40 /
  // 32 = 1 at bit 40 % 32 = 8, hence 256 in the middle. Ids 31 and 95 take the top bit of their
  // word, which would come out negative if a word were printed as signed.
  const Case cases[] = {{0, "1|0|0"}, {31, "2147483648|0|0"}, {32, "0|1|0"}, {40, "0|256|0"}, {95, "0|0|2147483648"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    UseRole(501);
    // Removing the key before loading gives every case zero words to start from.
    defaults().Remove(Key(501));
    data().InitLocalData();
    EXPECT_FALSE(data().GetRecoredGuideFinishByID(c.id));
    data().RecordGuideFinishById(c.id, true);
    EXPECT_TRUE(data().GetRecoredGuideFinishByID(c.id));
    // The neighbour below must stay clear. For 32 that is 31, across the word boundary; 0 has none
    // below, so 1 is checked instead.
    EXPECT_FALSE(data().GetRecoredGuideFinishByID(c.id == 0 ? 1 : c.id - 1));
    EXPECT_EQ(defaults().GetStringForKey(Key(501)), c.text);
    data().RecordGuideFinishById(c.id, false);
    EXPECT_FALSE(data().GetRecoredGuideFinishByID(c.id));
    // Clearing the last bit still writes the text out; the key is not dropped.
    EXPECT_EQ(defaults().GetStringForKey(Key(501)), "0|0|0");
  }
}

TEST_F(GuideDataTest, LoadingReplacesAllThreeWordsAndReadsBadPiecesAsZero) {
  struct Case {
    const char* stored;  // nullptr: no key
    Words words;
  };
  // Pieces are judged one by one, so a bad piece costs only its own word. A missing piece, a sign,
  // a trailing space or a value past 32 bits (4294967296 is 2^32) reads as 0, and a fourth piece
  // is ignored.
  const Case cases[] = {
      {nullptr, {0, 0, 0}},
      {"", {0, 0, 0}},
      {"5|x", {5, 0, 0}},
      {"1|2", {1, 2, 0}},
      {"1|2|3|4", {1, 2, 3}},
      {"-1|7|x", {0, 7, 0}},
      {"4294967296|1|1", {0, 1, 1}},
      {"7 |8|9", {0, 8, 9}},
      {"||3", {0, 0, 3}},
  };
  UseRole(502);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    // Loading nines first makes leftovers visible: a load that returned early on a missing key or
    // a short text would keep a 9 where 0 is expected.
    defaults().SetStringForKey(Key(502), "9|9|9");
    data().InitLocalData();
    if (c.stored) defaults().SetStringForKey(Key(502), c.stored);
    else defaults().Remove(Key(502));
    data().InitLocalData();
    EXPECT_EQ(data().Words(), c.words);
  }
}

TEST_F(GuideDataTest, TwoRolesKeepSeparateTextsAndTheRoleDataLoadsTheCurrentOne) {
  UseRole(601);
  defaults().Remove(Key(601));
  data().InitLocalData();
  data().RecordGuideFinishById(3, true);
  UseRole(602);
  defaults().Remove(Key(602));
  data().InitLocalData();
  EXPECT_FALSE(data().GetRecoredGuideFinishByID(3));
  data().RecordGuideFinishById(40, true);
  // Id 3 is 1 << 3 = 8 in the first word. Role 602's save has left this text alone.
  EXPECT_EQ(defaults().GetStringForKey(Key(601)), "8|0|0");
  EXPECT_EQ(defaults().GetStringForKey(Key(602)), "0|256|0");

  UseRole(601);
  // No InitLocalData call here: the event itself must reload. The role id is set before firing
  // because the handler loads for whichever role is current, replacing 602's {0, 256, 0}.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(data().Words(), (Words{8, 0, 0}));
  EXPECT_FALSE(data().GetRecoredGuideFinishByID(40));
}

// An id the words cannot hold is finished for this run only and never shifts into other bits.
TEST_F(GuideDataTest, IdsOutsideTheSetAreKeptInMemoryAndLoggedOnce) {
  UseRole(701);
  defaults().Remove(Key(701));
  data().InitLocalData();
  engine::logging::Capture cap;
  // 96 is the first id past 3 * 32 bits. Recording twice checks that the log line comes once per
  // id, not once per call.
  for (int id : {96, 128, -1, 1000}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(data().GetRecoredGuideFinishByID(id));
    data().RecordGuideFinishById(id, true);
    data().RecordGuideFinishById(id, true);
    EXPECT_TRUE(data().GetRecoredGuideFinishByID(id));
    EXPECT_EQ(data().Words(), (Words{0, 0, 0}));
    EXPECT_EQ(cap.Count("guide id " + std::to_string(id) + " is outside"), 1u);
  }
  // The key was removed above, so its absence shows that recording these ids never wrote the
  // store.
  EXPECT_FALSE(defaults().HasKey(Key(701)));
  // Bits at the word edges, where a wrapped id would land: 96 % 32 and 128 % 32 are both 0.
  for (int id : {0, 1, 31, 32, 63, 64}) EXPECT_FALSE(data().GetRecoredGuideFinishByID(id)) << id;
}

TEST_F(GuideDataTest, AGuideIdHeldTwiceGivesTheEarlierRecordAndAMissingOneNothing) {
  const json step = {{"type", 1}, {"view_name", "MainUi"}, {"node_name", "x"}};
  guide_table_.Set(std::make_shared<const json>(json::array({
      {{"id", 5}, {"max_level", 10}, {"steps", {step}}},
      {{"id", 7}, {"max_level", 20}, {"steps", {step}}},
      {{"id", 7}, {"max_level", 30}, {"steps", {step}}},
  })));
  ASSERT_EQ(data().GetGuideCfg().size(), 3u);
  const ClientGuideRecord* r = data().GetGuideCfgById(7);
  ASSERT_NE(r, nullptr);
  // Both rows with id 7 stay in the list, and the lookup stops at the first; 30 would mean the
  // later row had won.
  EXPECT_EQ(r->max_level, 20);
  engine::logging::Capture cap;
  EXPECT_EQ(data().GetGuideCfgById(8), nullptr);
  EXPECT_EQ(cap.Count("no guide 8"), 1u);
}

TEST_F(GuideDataTest, TheShippedTaskTablesReadAsTyped) {
  const std::optional<TaskFlyCfg>& fly = data().GetTaskFlyCfg();
  ASSERT_TRUE(fly);
  EXPECT_EQ(fly->level, 151);
  EXPECT_EQ(fly->Seconds(33, 2), 4.0);
  EXPECT_EQ(fly->Seconds(39, 2), 4.0);
  // Task 39 has a time under 2 but none under 1, so a known task alone is not enough for a value.
  EXPECT_EQ(fly->Seconds(39, 1), std::nullopt);
  EXPECT_EQ(fly->Seconds(34, 2), std::nullopt);

  const auto& tips = data().GetTaskGuideCfg();
  for (int task : {63, 68, 78, 84, 91, 100, 621}) EXPECT_TRUE(tips.count(task)) << task;
  // The placeholder must survive reading, as the table text is handed out unfilled.
  EXPECT_NE(tips.at(63).find("{flag}"), std::string::npos);
}

TEST_F(GuideDataTest, AMalformedTaskFlyTableReadsAsNothingAndARedefinedOneIsReadAgain) {
  struct Case {
    json doc;
    bool ok;
  };
  // In order: not an object, no level, a level that is not a number, and a usable table with the
  // stray keys "x" and "y" among its numeric ones.
  const Case cases[] = {
      {json::array(), false},
      {{{"task_id", json::object()}}, false},
      {{{"level", "x"}, {"task_id", json::object()}}, false},
      {{{"level", 10}, {"task_id", {{"5", {{"1", 2.5}, {"x", 1}}}, {"y", {{"1", 1}}}}}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc.dump());
    fly_table_.Set(std::make_shared<const json>(c.doc));
    engine::logging::Capture cap;
    const std::optional<TaskFlyCfg>& fly = data().GetTaskFlyCfg();
    EXPECT_EQ(fly.has_value(), c.ok);
    // Holds for the usable table too: it is accepted, yet reading it still logs something.
    EXPECT_FALSE(cap.Lines().empty());
    if (fly) {
      EXPECT_EQ(fly->Seconds(5, 1), 2.5);
      // Task "y" is left out, while task 5 keeps its 2.5 despite the "x" beside it.
      EXPECT_EQ(fly->task_id.size(), 1u);
    }
  }
}

}  // namespace
