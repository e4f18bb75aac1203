/*
 * Checks the level limits parsed from a web answer: they are stored in one static holder and
 * looked up by channel and open day, with built-in voice defaults when nothing is stored.
 */
#include <gtest/gtest.h>

#include "agent/agent_ms.h"
#include "game/chat/chat_limit_info.h"

namespace {
class ChatLimitInfoTest : public ::testing::Test {
 protected:
  // The limits are static, so they would carry over into the next test.
  void TearDown() override { ChatLimitInfo::Clear(); }
};
}  // namespace

TEST_F(ChatLimitInfoTest, TheFirstBandNotAfterTheOpenDayAnswers) {
  auto lists = AgentMs::ParseChatLimit(R"({"ret": 0, "data": [
    {"type": 1, "open_day": 7, "vip_level": 2, "chat_level": 80},
    {"type": 1, "open_day": 0, "vip_level": 0, "chat_level": 30},
    {"type": 1001, "open_day": 0, "vip_level": 3, "chat_level": 60},
    {"type": 2001, "open_day": 5, "vip_level": 4}]})");
  ASSERT_TRUE(lists.has_value());
  ChatLimitInfo::Set(std::move(*lists));
  const struct {
    int open_day;
    std::pair<int, int> text;
  } cases[] = {{0, {30, 0}}, {6, {30, 0}}, {7, {80, 2}}, {40, {80, 2}}};
  // Bands are tried in list order. Day 6 is before the band of day 7 and takes the next one, {30,
  // 0}; day 7 itself already gives {80, 2}.
  for (const auto& c : cases)
    EXPECT_EQ(ChatLimitInfo::GetChatLimitLevelByChannel(1, c.open_day, "dev"), c.text) << c.open_day;
  // Voice on channel 1 reads type 1001, not type 1, and the guild notice reads type 2001 as open
  // day and VIP level.
  EXPECT_EQ(ChatLimitInfo::GetAudioLimitLevelByChannel(1, 3), (std::pair<int, int>{60, 3}));
  EXPECT_EQ(ChatLimitInfo::GetGuildGonggaoLimit("dev"), (std::pair<int, int>{5, 4}));
}

TEST_F(ChatLimitInfoTest, WithoutWebLimitsVoiceFallsBackToItsDefaults) {
  EXPECT_EQ(ChatLimitInfo::GetAudioLimitLevelByChannel(1, 3), (std::pair<int, int>{300, 6}));
  EXPECT_TRUE(ChatLimitInfo::Get().LimitInfo.empty());
  EXPECT_FALSE(ChatLimitInfo::Get().GuildGonggaoLimitInfo.has_value());
}
