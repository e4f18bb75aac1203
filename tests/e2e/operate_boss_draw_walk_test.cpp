// The boss hunter's claim and the carnival ticket's light draw end to end
// (tools/walks/operate_boss_draw.walk): group 1's award is claimed from the boss-hunter page, a
// carnival draw runs its light and collects the prize, a friend is invited to the role's group
// order from the invite pop-up; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 25", "award_index: 1"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 129", "award_index: 2"}));
  // The invite names the order and the friend.
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 29", "7001", "30001"})) << server;
}

TEST(OperateBossDrawWalk, HeadlessClaimsTheBossAwardCollectsTheCarnivalDrawAndInvitesAFriend) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "operate_boss_draw"));
}

TEST(OperateBossDrawWalk, WindowDrawsTheBossHunterCarnivalAndInvitePopUp) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_operate_boss_hunter.png").parent_path();
  const char* names[] = {"road_operate_boss_hunter.png", "road_operate_carnival.png", "road_operate_invite.png"};
  for (const char* name : names) std::filesystem::remove(shots / name);
  ExpectWalked(dir, e2e::PlayWalk(dir, "operate_boss_draw", {.window = true, .shots = shots}));
  for (const char* name : names) EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty()) << ReadAll(dir.path() / "client.log");
}

}  // namespace
