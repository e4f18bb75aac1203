// The back-stage discount limit-buy and pray tree end to end (tools/walks/back_stage_shops.walk): a good bought
// through the quick-buy window and a pray with its result window; headless and in a window under
// Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Checks which of two message families carried the purchase: the back-stage one has to be there
// and the operate one must not.
void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const char* kReq = "CSBackStageActivityReq";
  EXPECT_TRUE(e2e::ServerSaw(server, kReq, {"handle_type: 4", "cmd_id: 6", "act_id: 24", "award_index: 1"}))
      << "the quick buy sends the back-stage purchase\n"
      << server;
  // "award_index" is given without a value, so any index for act 24 would fail the check. A
  // CSOperateActivityReq that lacks either part does not matter.
  EXPECT_FALSE(e2e::ServerSaw(server, "CSOperateActivityReq", {"act_id: 24", "award_index"}))
      << "not the operated one\n"
      << server;
  // The pray shares handle_type, cmd_id and award_index with the purchase above; act_id 12 tells
  // them apart.
  EXPECT_TRUE(
      e2e::ServerSaw(server, kReq, {"handle_type: 4", "cmd_id: 6", "act_id: 12", "award_index: 1", "oper_type: 1"}))
      << server;
}

TEST(BackStageShopsWalk, HeadlessBuysAGoodAndPraysOnce) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "back_stage_shops");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(BackStageShopsWalk, WindowDrawsTheBoughtGoodAndThePrayResult) {
  // Without Xvfb the test counts as skipped, not failed, and the headless test still covers the
  // requests.
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_back_stage_shops_limit_buy.png").parent_path();
  // The fields not named here keep the defaults of the options type.
  const int code = e2e::PlayWalk(dir, "back_stage_shops", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  for (const char* shot : {"road_back_stage_shops_limit_buy.png", "road_back_stage_shops_pray.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
