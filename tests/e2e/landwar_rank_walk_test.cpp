// The land war's rank windows end to end (tools/walks/landwar.walk): the rank window's six tabs
// with a rank-gift claim on tab 3 and the mineral claim on the camp's row of tab 4, the beast
// battle's two windows with its go button, and the award window. Headless and in a window. Then,
// with the recorder of the voice walk, the HUD chat strip: the scenario's two world lines, a tap on
// them opening the chat, and a hold of its voice button posting one voice line on the world channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::Quote;
using e2e::ReadAll;

constexpr const char* kShots[] = {"road_land_war_rank_personal.png", "road_land_war_rank_camp.png",
                                  "road_land_war_rank_rewards.png",  "road_land_war_rank_mineral.png",
                                  "road_land_war_rank_beast.png",    "road_land_war_rank_bounty.png",
                                  "road_kunshouzhidou.png",          "road_kunshouzhidou_rank.png",
                                  "road_land_war_awards.png",        "road_land_war_chat_strip.png"};

void ExpectTheClaims(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSReqSendZongHengDaLuRankGift\""), 2u) << "the login's query and the claim";
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSOperZongHengMyMineral\""), 2u) << server;
  EXPECT_NE(server.find("type: 1"), std::string::npos) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSReqGoToKunShouZhiDou\""), 1u) << server;
}

TEST(LandWarRankWalk, HeadlessTheSixTabsTheClaimsAndTheBeastBattle) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "landwar");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheClaims(dir, client);
}

TEST(LandWarRankWalk, WindowDrawsTheRankTabsTheBeastBattleAndTheAwards) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot(kShots[0]).parent_path();
  const int code = e2e::PlayWalk(dir, "landwar", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheClaims(dir, client);
  for (const char* shot : kShots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

TEST(LandWarRankWalk, HeadlessTheChatStripsLinesOpenTheChatAndItsHoldPostsAWorldVoiceLine) {
  namespace fs = std::filesystem;
  test_support::TempDir dir;
  fs::create_directories(dir.path() / "data/record");
  fs::copy_file(fs::path(CLIENT_TEST_DATA_DIR) / "voice/voice.amr", dir.path() / "data/record/voice.amr");
  fs::copy_file(fs::path(CLIENT_TEST_DATA_DIR) / "voice/recorder_sdk.json", dir.path() / "sdk.json");
  const std::string walk = e2e::WalkWithSteps(dir, "landwar",
                                              "on-fail the scenario's first world line is not on the strip\n"
                                              "wait-text-in MainuiChat/chat_lines 集合攻城\n"
                                              "on-fail a tap on the strip's lines did not open the chat\n"
                                              "click MainuiChat/chat_lines\n"
                                              "wait chat_input_edit\n"
                                              "close Chat\n"
                                              "sleep 0.5\n"
                                              "hold MainuiChat/record_main 2.2\n"
                                              "on-fail the strip's recording was never posted\n"
                                              "wait-log send CSChatReq\n");
  const int code =
      e2e::PlayRoad(dir, "--headless --sdk-script " + Quote(dir.path() / "sdk.json") + " --walk " + Quote(walk));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::size_t upload = server.find("\"path\":\"/upload/sound/sound_");
  ASSERT_NE(upload, std::string::npos) << server;
  ASSERT_EQ(e2e::Count(server, "\"msg\":\"CSChatReq\""), 1u) << server;
  const std::size_t chat = server.find("\"msg\":\"CSChatReq\"");
  const std::size_t line_start = server.rfind('\n', chat) + 1;
  const std::string posted = server.substr(line_start, server.find('\n', chat) - line_start);
  EXPECT_NE(posted.find("content_type: AUDIO"), std::string::npos) << posted;
  EXPECT_EQ(posted.find("channel_type:"), std::string::npos) << "WORLD, the default, is not written: " << posted;
}

}  // namespace
