// How long level refining is offered: days left, the last day's seconds to midnight, over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "game/level_refine/level_refine_ctrl.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "support/in_game_test.h"

namespace {

// Checks which state, text and seconds GetLeftTime derives from the server's open day and the day
// range in LevelRefiningConfig. Each test sets both inputs before it calls, since the result
// depends on nothing else but the server clock on the last day.
class LevelRefineLeftTimeTest : public InGameTest {};

TEST_F(LevelRefineLeftTimeTest, DaysLeftThenTheLastDayThenOver) {
  NamedTables::Set("LevelRefiningConfig", std::make_shared<const nlohmann::json>(nlohmann::json{{"OpenDay", {1, 7}}}));
  struct Case {
    int day;
    int state;
    std::string text;
  };
  // The days left are the range's end minus today: 7 - 1 = 6 and 7 - 6 = 1. Day 7 has its own
  // state without a text, and days 0 and 8 fall outside the range.
  const std::vector<Case> cases = {
      {0, LevelRefineCtrl::kOver, ""},
      {1, LevelRefineCtrl::kDaysLeft, "剩余6天"},
      {6, LevelRefineCtrl::kDaysLeft, "剩余1天"},
      {7, LevelRefineCtrl::kLastDay, ""},
      {8, LevelRefineCtrl::kOver, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    OtherData::Instance->open_server_day = c.day;
    const auto left = LevelRefineCtrl::GetLeftTime();
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->state, c.state);
    EXPECT_EQ(left->text, c.text);
    if (c.state == LevelRefineCtrl::kLastDay) {
      const auto now = static_cast<std::int64_t>(TimeCtrl::ServerNow());
      // The time left runs to the next midnight: at 23:00 today's midnight plus 86400 minus now is
      // 3600.
      EXPECT_EQ(left->seconds, TimeCtrl::ZeroTimeOf(now) + 86400 - now);
    }
  }
}

TEST_F(LevelRefineLeftTimeTest, WithoutTheLastDayTheOfferCountsAsOver) {
  // The range is absent, lacks its end, or has an end that is no number. Day 2 would be inside 1
  // to 7, so the over state comes from the table alone.
  for (const nlohmann::json& cfg :
       {nlohmann::json::object(), nlohmann::json{{"OpenDay", {1}}}, nlohmann::json{{"OpenDay", {1, "seven"}}}}) {
    NamedTables::Set("LevelRefiningConfig", std::make_shared<const nlohmann::json>(cfg));
    OtherData::Instance->open_server_day = 2;
    const auto left = LevelRefineCtrl::GetLeftTime();
    ASSERT_TRUE(left.has_value()) << cfg.dump();
    EXPECT_EQ(left->state, LevelRefineCtrl::kOver) << cfg.dump();
  }
}

}  // namespace
