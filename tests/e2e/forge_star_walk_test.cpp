// The star-quench tab end to end, headless: the cuixing scenario's worn weapon has 4 stars, a
// quench is answered with its record at 5 stars, and the cost moves on to the sixth star.
#include <gtest/gtest.h>

#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

TEST(ForgeStarWalk, OneQuenchLightsTheFifthStar) {
  test_support::TempDir dir;
  const std::string steps =
      "open Equipment 70\n"
      "on-fail the worn weapon never reached the star-quench tab\n"
      "wait cxBtn\nwait-text cxNeedGoldText 5000\n"
      "click cxBtn\n"
      "on-fail the quench answer did not redraw the weapon's stars\n"
      "wait-text cxNeedGoldText 6000\n"
      "close Equipment\n";
  e2e::WalkOptions options;
  options.scenario = "tools/devserver/scenarios/cuixing.textproto";
  const int code = e2e::PlayInFirstScene(dir, "e2e_star", "淬星者", steps, options);
  const std::string client = e2e::ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = e2e::ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSEquipmentQianghua\""), 1u) << server;
  const std::size_t at = server.find("\"msg\":\"CSEquipmentQianghua\"");
  ASSERT_NE(at, std::string::npos);
  const std::size_t begin = server.rfind('\n', at) == std::string::npos ? 0 : server.rfind('\n', at) + 1;
  const std::string line = server.substr(begin, server.find('\n', at) - begin);
  EXPECT_NE(line.find("qianghua_type: 1"), std::string::npos) << line;
  EXPECT_EQ(line.find("bool_use_gold"), std::string::npos) << "no gold option: " << line;
}

}  // namespace
