// The pet's skin lease and the spirit trial's pop-ups end to end: tools/walks/pet_lease.walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Callers assert the exit code before this, so a walk that broke off is reported with the client's
// log rather than through these checks.
void ExpectTheLease(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  // The two skins are checked in different logs: the channel purchase shows in the client's log,
  // the activation in the server's.
  EXPECT_NE(client.find("充值接口调用:"), std::string::npos) << "skin 2 went to the channel";
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // Exactly one activation may reach the server. If the skin bought through the channel also sent
  // this request, the count would be 2.
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CsActivePetSkinReq\""), 1u) << server;
  EXPECT_NE(server.find("\"fields\":\"active_id: 1\""), std::string::npos) << server;
}

TEST(PetLeaseWalk, HeadlessActivatesBuysAndShowsTheTrialPopUps) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "pet_lease");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheLease(dir, client);
}

TEST(PetLeaseWalk, WindowDrawsTheLeaseAndBothTrialPopUps) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  constexpr const char* kShots[] = {"road_pet_lease.png", "road_spirit_ty_start.png", "road_spirit_ty_end.png"};
  std::filesystem::path shots;
  // KeptScreenshot is called for each picture, and the folder from the last call is kept; the
  // check at the end looks for all three names in it.
  for (const char* shot : kShots) shots = e2e::KeptScreenshot(shot).parent_path();
  const int code = e2e::PlayWalk(dir, "pet_lease", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheLease(dir, client);
  for (const char* shot : kShots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
