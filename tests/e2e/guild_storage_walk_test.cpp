// The guild storage end to end: the road's role leads "龙门" with 500 contribution
// (guild_storage.textproto over guild.textproto); the filter hides the item worth 600, the
// first shown item is taken out through its tip, and a tier range is cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

std::string StorageSteps(const std::filesystem::path& shots) {
  auto shot = [&](const char* name) { return "sleep 0.3\nscreenshot " + (shots / name).string() + "\n"; };
  return "open Guild 50\n"
         "on-fail the storage tab did not count three items of thirty\n"
         "wait-text txt_remin_count 3/30\n" +
         shot("guild_storage.png") +
         "click layout_box_show_exchange\n"
         "click grid_guild_storage/cell_0\n"
         "on-fail the storage cell's tip offered no taking out\n"
         "wait btn_tip_guild_out\n" +
         shot("guild_storage_tip.png") +
         "click btn_tip_guild_out\n"
         "wait-text txt_remin_count 2/30\n"
         "click btn_show\n" +
         shot("guild_storage_choices.png") +
         "click choice_1\n"
         "click btn_storige_recycle\n"
         "wait btn_alert_ok\n" +
         shot("guild_storage_clear.png") +
         "click btn_alert_ok\n"
         "on-fail the clearing was not answered\n"
         "wait-text txt_remin_count 1/30\n"
         "close Guild\n";
}

// The storage scenario answers before the guild's, which it builds on.
int Walk(const test_support::TempDir& dir, const std::string& account, const std::string& steps, bool window) {
  const auto script = dir.path() / "walk.txt";
  {
    std::ofstream out(script);
    // The leader's mask comes with the guild's detail, behind the road's delayed login answers.
    out << e2e::NewRoleSteps(account, "仓管") << e2e::kInFirstScene << "wait-log key: 48 value: 64\n" << steps;
  }
  const std::string args = std::string(window ? "--window" : "--headless") +
                           " --scenario tools/devserver/scenarios/guild_storage.textproto"
                           " --scenario tools/devserver/scenarios/guild.textproto --autopilot " +
                           e2e::Quote(script);
  return window ? e2e::PlayRoad(dir, args, e2e::UnderXvfb()) : e2e::PlayRoad(dir, args);
}

void ExpectTheStorageWasUsed(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("CSMoveToBagFromGuildStorage"), std::string::npos) << server;
  // The "3-5" option sends its own bounds.
  EXPECT_NE(server.find("minCircle: 3"), std::string::npos) << server;
  EXPECT_NE(server.find("maxCircle: 5"), std::string::npos) << server;
}

TEST(GuildStorageWalk, HeadlessFiltersTakesOutAndClearsATierRange) {
  test_support::TempDir dir;
  const int code = Walk(dir, "e2e_guild", StorageSteps(dir.path()), false);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client << ReadAll(dir.path() / "devserver.log");
  ExpectTheStorageWasUsed(dir, client);
}

TEST(GuildStorageWalk, WindowShowsTheStorageTheTipTheOptionsAndTheClearing) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("guild_storage.png").parent_path();
  const int code = Walk(dir, "e2e_guild", StorageSteps(shots), true);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client << ReadAll(dir.path() / "devserver.log");
  ExpectTheStorageWasUsed(dir, client);
  for (const char* name :
       {"guild_storage.png", "guild_storage_tip.png", "guild_storage_choices.png", "guild_storage_clear.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
