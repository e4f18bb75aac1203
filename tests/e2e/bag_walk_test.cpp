// The road role's bag end to end, headless: the dev server's bag scenario answers the requests
// sent when the role enters, and a use through the developer console reaches it with the
// potion's serial; the answer lowers the stack and a second use within the cooldown sends nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(BagWalk, TheBagArrivesAndAUseIsAnsweredOnceWithinTheCooldown) {
  test_support::TempDir dir;
  {
    std::ofstream script(dir.path() / "bag.txt");
    script << e2e::NewRoleSteps("bag_walker", "背包客") << "wait scene_main_role\n"
           << "wait-hidden layout_loading\n"
           << "on-fail the role's bag never arrived\n"
           << "wait-log [BagCtrl] bag list: 3 records\n"
           << "chat-line /cmd useitem 801\n"
           << "on-fail the potion's count did not fall to 4\n"
           << "wait-log [BagCtrl] count of item 801 now 4\n"
           // The potion's group cools for 3.3 s: this use is refused on the client.
           << "chat-line /cmd useitem 801\n"
           << "sleep 1\n";
  }
  const int code = PlayRoad(dir, "--headless --autopilot " + Quote(dir.path() / "bag.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const char* asked : {"CSGetBagListReq", "CSStorageListReq", "CSLimitTipReq", "CSUseNumberReq",
                            "CSReqNpcShopData", "CSPersonalAtFunctionRecordData", "CSWorldAtFunctionRecordData"})
    EXPECT_EQ(Count(server, std::string("\"msg\":\"") + asked + "\""), 1u) << asked << "\n" << server;
  EXPECT_EQ(Count(server, "\"msg\":\"CSUseItemReq\""), 1u) << server;
  const std::size_t use = server.find("\"msg\":\"CSUseItemReq\"");
  ASSERT_NE(use, std::string::npos);
  EXPECT_NE(server.find("series { date: 5 code: 1 }", use), std::string::npos) << server;
  EXPECT_NE(server.find("\"msg\":\"SCItemChangeNum\"", use), std::string::npos) << server;
}

}  // namespace
