/*
 * Checks how the chat limit lookups answer for a code: with the code's own row, else with the
 * table's "default" row, else with nothing. One fixture reads the shipped tables, the other sets
 * small JSON tables by name, so good and malformed rows can stand side by side. Both capture the
 * log, because a normal fallback must stay silent while a bad row or a missing table must be
 * reported.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/config_env.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "engine/log.h"
#include "game/chat/chat_limit_cfg.h"

namespace {

using nlohmann::json;

class ShippedChatLimits : public ConfigEnv {
 protected:
  // Loads the tables in the constructor, so they are in place before a test body makes its first
  // lookup.
  ShippedChatLimits() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
};

TEST_F(ShippedChatLimits, ACodeWithoutARowGetsTheDefaultRows) {
  engine::logging::Capture cap;
  const char* kCode = "t99";
  const std::vector<int> channels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 9999};

  auto text = GetTextLimitCfg(kCode);
  ASSERT_TRUE(text);
  // The size check together with the per-channel loop pins the exact set of channels; an extra one
  // would fail here.
  EXPECT_EQ(text->size(), channels.size());
  for (int c : channels) EXPECT_EQ(text->at(c), 50) << c;

  auto intervals = GetChatTimeLimitCfg(kCode);
  ASSERT_TRUE(intervals);
  // The interval table has one channel more than the text table, 100.
  std::vector<int> with_100 = channels;
  with_100.push_back(100);
  EXPECT_EQ(intervals->size(), with_100.size());
  for (int c : with_100) {
    ASSERT_TRUE(intervals->count(c)) << c;
    EXPECT_EQ(intervals->at(c).time, 10) << c;
    // On channels 0, 1 and 4 the row names VIP grade 6 for skipping the wait; on the others the
    // field is absent, not zero.
    const bool vip_skips = c == 0 || c == 1 || c == 4;
    EXPECT_EQ(intervals->at(c).vipIgnoreTime, vip_skips ? std::optional<int>(6) : std::nullopt) << c;
  }

  auto bands = GetChatLimitCfg(kCode);
  ASSERT_TRUE(bands);
  // Tries both ends of the covered range. Day 100000 still falls in a band and day 100001 in none,
  // so the upper end is inclusive.
  for (int day : {0, 100000}) {
    auto band = std::find_if(bands->begin(), bands->end(), [day](const ChatLevelBand& b) { return b.Holds(day); });
    ASSERT_NE(band, bands->end()) << day;
    for (int c : channels) EXPECT_EQ(band->channels.at(c), 300) << day << " " << c;
  }
  EXPECT_TRUE(std::none_of(bands->begin(), bands->end(), [](const ChatLevelBand& b) { return b.Holds(100001); }));

  auto guild = GetSendGuildGonggaoLimitCfg(kCode);
  ASSERT_TRUE(guild);
  EXPECT_EQ(guild->openday, 7);
  EXPECT_EQ(guild->vip, 8);
  for (auto wait : {GetPrivateChatChangeLimitCfg(kCode), GetRequestFriendAddLimitCfg(kCode)}) {
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->time, 300);
    EXPECT_EQ(wait->vipIgnoreTime, 6);
  }
  // The private-chat codes ship as a set of 35 channel codes, each mapped to itself.
  TablePtr spids = NamedTables::Get("ClientPrivateChatLimitSpids");
  ASSERT_TRUE(spids && spids->is_object());
  EXPECT_EQ(spids->size(), 35u);
  for (const auto& [code, value] : spids->items()) EXPECT_EQ(value, code);
  EXPECT_FALSE(NamedTables::Get("ClientPrivateChatLimitCfg"));
  // Neither the fallback to a default row nor asking for an absent table by name writes to the
  // log.
  EXPECT_TRUE(cap.Lines().empty());
}

class ChatLimitFixture : public ConfigEnv {
 protected:
  // The text must be valid JSON, since parse throws otherwise. The table is handed over as shared
  // and const.
  void Set(const char* name, const char* text) {
    NamedTables::Set(name, std::make_shared<const json>(json::parse(text)));
  }
};

TEST_F(ChatLimitFixture, TheCodesOwnRowWinsAndABadOneFallsBackToDefault) {
  Set("ClientTextLimitCfg", R"({"default": {"channels": {"0": 50}},
                                "t01": {"channels": {"0": 80, "2": 20}},
                                "t02": {"channels": {"zero": 80}}})");
  engine::logging::Capture cap;
  EXPECT_EQ(GetTextLimitCfg("t01"), (std::map<int, int>{{0, 80}, {2, 20}}));
  EXPECT_EQ(GetTextLimitCfg("t03"), (std::map<int, int>{{0, 50}}));
  // Checked before the first t02 lookup, so the silence covers an own row and a missing row alike.
  EXPECT_TRUE(cap.Lines().empty());
  EXPECT_EQ(GetTextLimitCfg("t02"), (std::map<int, int>{{0, 50}}));
  // The second lookup repeats the answer but not the report: one error is logged for the row, not
  // one per call.
  EXPECT_EQ(GetTextLimitCfg("t02"), (std::map<int, int>{{0, 50}}));
  EXPECT_EQ(cap.ErrorsContaining("row t02"), 1u);
}

TEST_F(ChatLimitFixture, TablesWithoutADefaultRowOrNotLoadedAnswerNothing) {
  Set("ClientSendGuildGonggaoLimitCfg", R"({"t01": {"openday": 3, "vip": 2}})");
  Set("ClientPrivateChatChangeLimitCfg", R"({"default": {"time": 300}})");
  // The grade is a string here instead of a number, which makes the default row unusable.
  Set("ClientChatTimeLimitCfg", R"({"default": {"0": {"time": 10, "vipIgnoreTime": "6"}}})");
  engine::logging::Capture cap;
  auto own = GetSendGuildGonggaoLimitCfg("t01");
  // A table without a default row still answers for a code that has its own.
  ASSERT_TRUE(own);
  EXPECT_EQ(own->openday, 3);
  EXPECT_FALSE(GetSendGuildGonggaoLimitCfg("t99"));
  EXPECT_FALSE(GetPrivateChatChangeLimitCfg("t99"));
  EXPECT_FALSE(GetChatTimeLimitCfg("t99"));
  EXPECT_FALSE(GetChatLimitCfg("t99"));
  EXPECT_FALSE(GetRequestFriendAddLimitCfg("t99"));
  // Five failed lookups give one error each: one table lacks a default row, two were not loaded,
  // and the remaining two have default rows that can't be read, one without vipIgnoreTime and one
  // with a wrong type.
  EXPECT_EQ(cap.Errors(), 5u);
  EXPECT_EQ(cap.ErrorsContaining("no default row"), 1u);
  EXPECT_EQ(cap.ErrorsContaining("not loaded"), 2u);
}

}  // namespace
