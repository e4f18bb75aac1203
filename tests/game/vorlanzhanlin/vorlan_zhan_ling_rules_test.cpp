// What the season-pass window shows, on the shipped pass table (40 levels, 1-4 gold rewards,
// levels 7, 14, ... without platinum) or on a table of equal cells: the day list and its
// selection, the task order and the hidden tasks, the painting, the strip's widths, jump and
// preview, and the five cases of a level cell.
#include "game/vorlanzhanlin/vorlan_zhan_ling_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/achieve/achieve_data.h"
#include "other.pb.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

namespace vz = vorlan_zhan_ling;

class VorlanZhanLingRulesTest : public InGameTest {
 protected:
  void Day(int create_day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(create_day);
    msg.set_create_role_day(create_day);
    h.Push(msg);
    h.Step();
  }
  // Positions count from 1, as the day list and its selection do. at() throws on a position
  // outside the table, and position 0 wraps to a huge index and throws as well.
  static const WarOrderTaskEntry& Entry(std::size_t position) {
    return VorlanZhanLingData::GetConfig().Tasks.at(position - 1);
  }
  // Both numbers count from 1, so Id(3, 2) is the second task of the third entry.
  static int Id(std::size_t position, std::size_t n) { return Entry(position).achieveList.at(n - 1); }
  static void Finish(int id) { AchieveData::Instance->SetFinish(id); }
  static void Claim(int id) {
    AchieveData::Instance->SetFinish(id);
    AchieveData::Instance->SetReward(id, 1);
  }
  // Writes the record straight into the model with no message, and keeps a copy in record_ for the
  // rules that take the record as an argument. The returned reference is to that member, so the
  // next call overwrites it.
  VorlanZhanLingRecord& Record(int level, int gold, std::vector<std::array<int, 3>> gifts) {
    VorlanZhanLingRecord r;
    r.level = level;
    r.isBuyGold = gold;
    for (const auto& [lv, p, g] : gifts) r.giftState[lv] = {p, g};
    VorlanZhanLingData::Instance->SetVorlanZhanLingData(r);
    record_ = r;
    return record_;
  }
  VorlanZhanLingRecord record_;
};

TEST_F(VorlanZhanLingRulesTest, BeforeTheFirstDayOnlyTheLockedFirstEntryIsListed) {
  Day(0);
  const std::vector<vz::DayEntry> days = vz::DayList();
  ASSERT_EQ(days.size(), 1u);
  EXPECT_FALSE(days[0].isOpen);
  // Positions start at 1, which leaves 0 free to mean that no day is selected.
  EXPECT_EQ(vz::AutoSelect(days, 1), 0) << "nothing selected";
  Day(3);
  // The list ends with the first entry still locked, so three open days give four entries.
  EXPECT_EQ(vz::DayList().size(), 4u) << "days 1-3 and the locked day-4 entry";
}

TEST_F(VorlanZhanLingRulesTest, SelectionStaysWhileClaimableThenMovesToTheFirstWithOneElseTheLastOpen) {
  Day(3);
  Finish(Id(2, 1));
  Finish(Id(3, 2));
  std::vector<vz::DayEntry> days = vz::DayList();
  // Day 2 has a claim too, but the current day keeps the selection as long as it has one itself.
  EXPECT_EQ(vz::AutoSelect(days, 3), 3);
  EXPECT_EQ(vz::AutoSelect(days, 1), 2) << "day 1 has nothing: the first with a claim";
  Claim(Id(3, 2));
  EXPECT_EQ(vz::AutoSelect(days, 3), 2);
  Claim(Id(2, 1));
  EXPECT_EQ(vz::AutoSelect(days, 2), 3) << "none anywhere: the last open day";
}

// Day 3 is the first day of this entry, so it shows one group of six. Once those are finished the
// rest come together, since another six would leave only two hidden, and the hidden-task state
// ends with them.
TEST_F(VorlanZhanLingRulesTest, FourteenTasksShowSixWithTheBannerThenAllOnceTheSixAreDone) {
  Day(3);
  const WarOrderTaskEntry& e = Entry(3);
  ASSERT_EQ(e.achieveList.size(), 14u);
  EXPECT_EQ(vz::SortedTasks(e).size(), 6u);
  EXPECT_TRUE(vz::HasHiddenTasks(e));
  for (std::size_t n = 1; n <= 6; ++n) Finish(Id(3, n));
  EXPECT_EQ(vz::SortedTasks(e).size(), 14u);
  EXPECT_FALSE(vz::HasHiddenTasks(e));
}

TEST_F(VorlanZhanLingRulesTest, TasksSortClaimableThenUnfinishedThenClaimedEachInListOrder) {
  Day(1);
  const WarOrderTaskEntry& e = Entry(1);  // four tasks
  // Task 1 is claimed, 2 and 4 can be claimed and 3 is unfinished, which gives 2, 4, 3, 1. Task 4
  // is finished before task 2 to show that the order follows the list and not the time of
  // finishing.
  Claim(Id(1, 1));
  Finish(Id(1, 4));
  Finish(Id(1, 2));
  std::vector<int> order;
  for (const vz::TaskEntry& t : vz::SortedTasks(e)) order.push_back(t.index);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(VorlanZhanLingRulesTest, PaintingFollowsTheLevel) {
  EXPECT_EQ(vz::Painting(29), "vorlanzhanling_bg_6");
  EXPECT_EQ(vz::Painting(35), "vorlanzhanling_bg_7");
  EXPECT_EQ(vz::Painting(60), "vorlanzhanling_bg_8");
  EXPECT_EQ(vz::Painting(100), "vorlanzhanling_bg_8");
  // Above 100 the painting returns to the one for low levels.
  EXPECT_EQ(vz::Painting(101), "vorlanzhanling_bg_6");
}

TEST_F(VorlanZhanLingRulesTest, CellsTakeOneColumnPerTwoGoldRewards) {
  EXPECT_EQ(vz::CellWidth(0), 0);
  EXPECT_EQ(vz::CellWidth(1), 101);
  EXPECT_EQ(vz::CellWidth(2), 101);
  // The columns are rounded up: three rewards need two columns, 2 * 101 = 202.
  EXPECT_EQ(vz::CellWidth(3), 202);
  const std::vector<double> lefts = vz::CellLefts();
  ASSERT_EQ(lefts.size(), 42u) << "40 rows, the extra cell and the inner width";
  // Each value is the left edge of a cell, so the gap between neighbours is the width of the first
  // of them.
  EXPECT_EQ(lefts[1] - lefts[0], vz::CellWidth(static_cast<int>(VorlanZhanLingData::GetAwardRow(1)->gold.size())));
}

TEST_F(VorlanZhanLingRulesTest, TheStripJumpsToTheLevelBeforeTheEndOfTheClaimedRun) {
  const std::vector<double> lefts = vz::CellLefts();
  Record(10, 0, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}});
  // lefts is indexed from 0, so level 4 is at index 3. The claimed run ends at 5, and the strip
  // shows the level before that.
  EXPECT_EQ(vz::JumpPosition(record_), lefts[3]) << "level 4's cell";
  Record(10, 0, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}});
  EXPECT_EQ(vz::JumpPosition(record_), lefts[4]) << "level 7 has no platinum: the run ends at 6 (cell of 5)";
  Record(10, 0, {{1, 1, 0}, {2, 1, 0}});
  // The run ends at 2, so the strip stands at level 1, the very start.
  EXPECT_EQ(vz::JumpPosition(record_), 0);
  // Gold bought and claimed to level 3: the smaller position wins.
  Record(10, 1, {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {7, 1, 0}});
  // The gold run ends at 3 and leads to level 2, at index 1. The platinum run reaches further, and
  // following it would pass over gold that is still unclaimed.
  EXPECT_EQ(vz::JumpPosition(record_), lefts[1]);
}

TEST_F(VorlanZhanLingRulesTest, PreviewMovesOnTwoLevelsPastTheCurrentTen) {
  // Forty levels of two gold rewards each: every cell 101 wide.
  nlohmann::json cfg = {
      {"OpenLevel", 100}, {"OpenDay", {1, 7}}, {"progress", 100}, {"Awards", nlohmann::json::array()}};
  // One list with two rewards is shared by all levels, so each cell takes a single column and
  // positions are plain multiples of 101.
  const nlohmann::json gold =
      nlohmann::json::array({{{"type", 0}, {"id", 3250}, {"count", 1}}, {{"type", 0}, {"id", 3250}, {"count", 2}}});
  for (int lv = 1; lv <= 40; ++lv) {
    nlohmann::json row;
    row["cond"] = nlohmann::json::array({lv});
    // The first list is platinum, left empty here, and the second is gold.
    row["awards"] = nlohmann::json::array({nlohmann::json::array(), gold});
    cfg["Awards"].push_back(row);
  }
  ScopedNamedTable table("WarOrderConfig");
  table.Set(std::make_shared<const nlohmann::json>(cfg));
  const double width = vz::CellLefts().back();
  // Forty levels plus the extra cell.
  ASSERT_EQ(width, 41 * 101);
  EXPECT_EQ(vz::PreviewLevel(width, 0), 10);
  // Positions are negative as the strip moves left. Eleven columns on, the preview is still level
  // 10; at twelve it changes to 20.
  EXPECT_EQ(vz::PreviewLevel(width, -12 * 101), 20);
  EXPECT_EQ(vz::PreviewLevel(width, -11 * 101), 10);
  // Forty columns on would ask for a level beyond the table, so the last level is used.
  EXPECT_EQ(vz::PreviewLevel(width, -40 * 101), 40) << "clamped to the last row";
  EXPECT_TRUE(vz::ArrowsShown(width, 0));
}

TEST_F(VorlanZhanLingRulesTest, LevelCellsShowTheirFiveCases) {
  Record(8, 0, {{1, 0, 0}, {2, 1, 1}});
  struct Case {
    int level, type, gold;
    bool lock, stamp, highlight, touch, sends;
  };
  const Case cases[] = {
      {1, 1, 0, false, false, true, false, true},  // reached, unclaimed platinum
      {1, 2, 1, false, false, true, false, true},  // reached gold, bought
      {1, 2, 0, true, false, false, false, true},  // reached gold, not bought: locked, still claims
      {2, 1, 0, false, true, false, true, false},  // claimed
      {9, 1, 0, true, false, false, true, false},  // above the pass level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " type " << c.type << " gold " << c.gold);
    // Stored again for each case, because the bought state of the gold track is part of the
    // record.
    Record(8, c.gold, {{1, 0, 0}, {2, 1, 1}});
    const vz::LevelCell cell = vz::LevelCellOf(record_, c.level, c.type, true, false);
    EXPECT_EQ(cell.lock, c.lock);
    EXPECT_EQ(cell.stamp, c.stamp);
    EXPECT_EQ(cell.highlight, c.highlight);
    EXPECT_EQ(cell.itemsTouch, c.touch);
    EXPECT_EQ(cell.sendsClaim, c.sends);
  }
  // The loop left a record at level 8 without gold. Level 9 lies above it and would be locked as
  // an ordinary cell, as the last case shows; the final argument makes it a preview.
  EXPECT_FALSE(vz::LevelCellOf(record_, 9, 1, true, true).lock) << "preview cells never lock";
  // Level 7 is reached and unclaimed, so only its empty platinum list stops the claim.
  EXPECT_FALSE(vz::LevelCellOf(record_, 7, 1, true, false).sendsClaim) << "no platinum rewards at 7";
}

TEST_F(VorlanZhanLingRulesTest, DaysLeftCountTodayUpToTheLastDay) {
  Day(7);
  // Today counts as a day: 7 - 7 + 1 = 1 on the last day, and 2 on the day before.
  EXPECT_EQ(vz::DaysLeft(), 1);
  Day(6);
  EXPECT_EQ(vz::DaysLeft(), 2);
}

}  // namespace
