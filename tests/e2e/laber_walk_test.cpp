// The labour-day window end to end (tools/walks/back_stage_laber.walk): sign-up, make-up, chest
// tips and claim, promote claim, ranking, shop purchase, a skipped draw, festival login claim, a
// day-plan charge claim, a gift-bag purchase, the bounty's countdown and the monster boss's
// teleport; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Looks in the server's log for what the walk should have sent. Both tests call it only after the
// exit code was asserted, so a broken walk is reported once with the client's log and not as a row
// of missing requests.
void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The members are pieces of text as the log prints them, field name included, not bare numbers.
  struct Op {
    const char* act;
    const char* award_index;
    const char* oper_type;  // nullptr: the operation names none
  };
  // Each entry is looked up in the whole log, so the table's order does not check the order of
  // sending. Two entries share act_id 93 and are told apart by their award index and operation
  // type.
  for (const Op& op :
       {Op{"act_id: 93", "award_index: 6", "oper_type: 2"}, Op{"act_id: 93", "award_index: 3", "oper_type: 1"},
        Op{"act_id: 94", "award_index: 2", "oper_type: 2"}, Op{"act_id: 98", "award_index: 1", nullptr},
        Op{"act_id: 91", "award_index: 1", "oper_type: 1"}, Op{"act_id: 92", "award_index: 1", "oper_type: 1"},
        Op{"act_id: 106", "award_index: 2", nullptr}, Op{"act_id: 107", "award_index: 2", "oper_type: 1"},
        Op{"act_id: 108", "award_index: 1", "oper_type: 1"}}) {
    // The views point at string literals, which outlive the vector. The entry for act_id 98 yields
    // three fields, the first for act_id 93 yields four.
    std::vector<std::string_view> fields{"handle_type: 4", op.act, op.award_index};
    // The null check is required: building a string_view from a null pointer is undefined
    // behaviour.
    if (op.oper_type) fields.emplace_back(op.oper_type);
    EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", fields)) << op.act << " " << op.award_index;
  }
  // The teleport is checked by message name alone, with no field compared.
  EXPECT_NE(server.find("CSCommonSwitchTransmitScene"), std::string::npos) << server;
}

TEST(LaberWalk, HeadlessSignsInClaimsBuysAndDrawsOnTheLabourPages) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "back_stage_laber");
  const std::string client = ReadAll(dir.path() / "client.log");
  // Asserted in the test body because a fatal failure returns only from the function it occurs in;
  // inside a helper it would let the test carry on.
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(LaberWalk, WindowDrawsEveryLabourPageAndTheAwardTips) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Only the directory of this path is used; the walk receives it and the loop below looks there
  // for all twelve names.
  const std::filesystem::path shots = e2e::KeptScreenshot("road_laber_signup.png").parent_path();
  const int code = e2e::PlayWalk(dir, "back_stage_laber", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  for (const char* shot :
       {"road_laber_signup.png", "road_laber_active.png", "road_laber_active_tips.png", "road_laber_promote.png",
        "road_laber_charge_rank.png", "road_laber_shop.png", "road_laber_lottery.png", "road_laber_festival_login.png",
        "road_laber_bounty.png", "road_laber_boss.png", "road_laber_festival_charge.png", "road_laber_limit_buy.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
