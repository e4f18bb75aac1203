// The forge window's re-roll tab end to end, headless: the re-roll scenario dresses the new role
// in a tier-21 weapon with three rare attributes and puts stones in the bag; one re-roll sends
// the weapon's serial and the server's changed record turns line 1 from attack 20 to 33.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::Count;
using e2e::ReadAll;

TEST(ForgeClearWalk, OneReRollChangesTheFirstLine) {
  test_support::TempDir dir;
  const std::string shot = (dir.path() / "forge_clear.png").string();
  const int code = e2e::PlayInFirstScene(
      dir, "e2e_clear", "洗炼者",
      "wait-log recv SCOneEquip\n"
      "open Equipment 50\n"
      "on-fail the re-roll tab did not show the weapon's lines\n"
      "wait clear_btn\n"
      "wait-text-in clear_line_1 20\n"
      "wait-text-in clear_stoneText 5/3\n"
      "click clear_btn\n"
      "on-fail the re-rolled line never arrived\n"
      "wait-text-in clear_line_1 33\n"
      "sleep 0.3\n"
      "screenshot " +
          shot +
          "\n"
          "close Equipment\n",
      {.scenario = "tools/devserver/scenarios/clear.textproto", .entered = e2e::kRoadRoleInSceneOne});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  ASSERT_EQ(Count(server, "\"msg\":\"CSEquipmentClear\""), 1u) << server;
  const std::size_t at = server.find("\"msg\":\"CSEquipmentClear\"");
  const std::size_t begin = server.rfind('\n', at) == std::string::npos ? 0 : server.rfind('\n', at) + 1;
  const std::string line = server.substr(begin, server.find('\n', at) - begin);
  EXPECT_NE(line.find("code: 1 }"), std::string::npos) << line;
  EXPECT_NE(line.find("type: 1"), std::string::npos) << line;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
