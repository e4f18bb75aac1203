// The forge window end to end, headless: the forge scenario's reports fill the strengthen ring,
// the first raise lifts the weapon's slot to +1, the second is refused with a floating error and
// leaves the slot as it was; then every visible tab and the god-plate suit window are drawn. The
// forge walk (tools/walks/forge.walk) in a window under Xvfb: the strengthen page's privilege card
// button opens the card window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::Count;
using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

TEST(ForgeWalk, TheStrengthenRingRisesOnceAndTheRefusalFloats) {
  test_support::TempDir dir;
  const std::filesystem::path shots = dir.path() / "shots";
  std::filesystem::create_directories(shots);
  {
    std::ofstream script(dir.path() / "forge.txt");
    script << e2e::NewRoleSteps("e2e_forge", "锻造者") << "wait scene_main_role\nwait-hidden layout_loading\n"
           << "wait-log recv SCEqpForgeDataIss\n"
           << "open Equipment 10\nwait btn_strengthen\nwait-text-in stren_slot_0 +0\n"
           << "on-fail the first raise did not reach the weapon's slot\n"
           << "click btn_strengthen\nwait-text-in stren_slot_0 +1\nsleep 0.5\n"
           << "screenshot " << (shots / "forge_strengthen.png").string() << "\n"
           << "on-fail the refused raise floated no error\n"
           << "click btn_strengthen\nwait-text-in sys_msg_float_layer 强化石不足\n"
           << "wait-text-in stren_slot_0 +1\n";
    for (int tab : {20, 30, 40, 50, 70, 80})
      script << "open Equipment " << tab << "\nsleep 0.3\nscreenshot "
             << (shots / ("forge_" + std::to_string(tab) + ".png")).string() << "\n";
    script << "close Equipment\nopen GodplateSuitView\nwait layout_godplate_suit\nscreenshot "
           << (shots / "forge_godplate_suit.png").string() << "\nclose GodplateSuitView\n";
  }
  const int code = PlayRoad(dir, "--headless --scenario tools/devserver/scenarios/forge.textproto --autopilot " +
                                     Quote(dir.path() / "forge.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(Count(server, "\"msg\":\"CSEqpForgeDataReq\""), 2u) << server;
  for (std::size_t at = server.find("\"msg\":\"CSEqpForgeDataReq\""); at != std::string::npos;
       at = server.find("\"msg\":\"CSEqpForgeDataReq\"", at + 1)) {
    const std::size_t begin = server.rfind('\n', at) == std::string::npos ? 0 : server.rfind('\n', at) + 1;
    const std::string line = server.substr(begin, server.find('\n', at) - begin);
    EXPECT_NE(line.find("type: 2"), std::string::npos) << line;
    EXPECT_EQ(line.find("idx:"), std::string::npos) << "idx 0: " << line;
  }
  for (const char* name : {"forge_strengthen", "forge_20", "forge_30", "forge_40", "forge_50", "forge_70", "forge_80",
                           "forge_godplate_suit"})
    EXPECT_TRUE(std::filesystem::exists(shots / (std::string(name) + ".png"))) << name;
}

TEST(ForgeWalk, WindowTheStrengthenPagesCardButtonOpensTheCardWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("forge", "CSEqpForgeDataReq", {"road_forge_privcard.png", "road_forge_10.png"});
}

}  // namespace
