// The features' walks of tools/walks end to end, each as `./run --walk NAME` plays it after the
// road: against a dev server of the road's scenarios and the walk's own, logged in as the walk's
// account. Each reaches the server with what its windows ask. (The arena, festival and bounty
// walks have tests of their own, in a window too.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

struct Asked {
  const char* msg;
  std::vector<const char*> fields;
};

struct WalkCase {
  const char* walk;
  std::vector<Asked> asked;
};

// The server's log holds a request of that type with every one of the fields.
bool ServerSaw(const std::string& server, const Asked& a) {
  return e2e::ServerSaw(server, a.msg, std::vector<std::string_view>(a.fields.begin(), a.fields.end()));
}

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.walk; }

class RoadWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(RoadWalk, PlaysToItsEnd) {
  const WalkCase& c = GetParam();
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, c.walk);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const Asked& a : c.asked)
    EXPECT_TRUE(ServerSaw(server, a)) << a.msg << (a.fields.empty() ? "" : " with ")
                                      << (a.fields.empty() ? "" : a.fields[0]);
}

const WalkCase kWalks[] = {
    {"bag", {{"CSUseItemReq", {}}}},
    {"chat", {{"CSChatReq", {"大家好"}}}},
    {"mail", {{"CSReadMailReq", {}}, {"CSMailGetRewardReq", {}}, {"CSMailDelReq", {}}}},
    {"rankings", {{"CSRankingListDataReq", {}}, {"CSMyselfRankingListDataReq", {}}, {"CSGetOutLinePlayerInfo", {}}}},
    {"forge", {{"CSEqpForgeDataReq", {}}}},
    {"compose", {{"CSComposeUpReq", {}}, {"CSEquipRecycle", {}}}},
    {"growth_pages",
     {{"CSEqpForgeDataReq", {"type: 17", "idx: 3"}},
      {"CSComposeUpReq", {"type: 12"}},
      {"CSComposeUpReq", {"type: 13"}},
      {"CSComposeUpReq", {"type: 14"}},
      {"CSEqpForgeDataReq", {"type: 28", "idx: 1"}},
      {"CSComposeUpReq", {"type: 15"}},
      {"CSComposeUpReq", {"type: 16"}}}},
    {"ladders",
     {{"CSUpLevelEquipGod", {"date: 38", "code: 1"}},
      {"CSGetTargetReward", {"targetId: 1", "index: 2"}},
      {"CSGetHallowsRewardReq", {}},
      {"CSExploitUpgradeReq", {}},
      {"CSRefineLevelUpReq", {"index: 2"}}}},
    {"activity", {{"CSActivenessActivityReq", {"activedegreerewardpos: 2"}}, {"CSActiveGuidanceReq", {}}}},
    {"guild", {{"CSUpgradeGuild", {}}, {"CSDonateGuildBankroll", {}}}},
    {"material_fb",
     {{"CSEnterOneMaterialFbReq", {}}, {"CSSweepMaterialFbReq", {}}, {"CSMaterialFbRotateOperReq", {"type: 1"}}}},
    {"explore", {{"CSXunbaoReq", {}}}},
    {"boss", {{"CSReqDigBoss", {}}, {"CSCommonSwitchTransmitScene", {}}}},
};

INSTANTIATE_TEST_SUITE_P(Walks, RoadWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<WalkCase>& p) { return std::string(p.param.walk); });

// Two feature files that each give their own account a role of their own, loaded together: each
// account's walk passes, and neither file's login answers reach the other's account.
TEST(RoadWalks, TwoFeaturesScenariosLoadedTogetherKeepToTheirAccounts) {
  const struct {
    const char* walk;
    const char* own;    // the walk's file, whose login answers the role gets
    const char* other;  // the other feature's file, loaded too, whose login answers it does not
  } cases[] = {
      {"boss", "boss.textproto", "fumo.textproto"},
      {"fumo_welfare", "fumo.textproto", "boss.textproto"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.walk);
    test_support::TempDir dir;
    const int code = e2e::PlayWalk(dir, c.walk, {.scenarios = {std::string("tools/devserver/scenarios/") + c.other}});
    const std::string client = ReadAll(dir.path() / "client.log");
    ASSERT_EQ(code, 0) << client;
    const std::string server = ReadAll(dir.path() / "devserver.log");
    // The rules that added to the answer to entering the game, on its line.
    const auto enter = server.find("\"msg\":\"CSLoginRoleReq\"");
    ASSERT_NE(enter, std::string::npos) << server;
    const std::size_t begin = server.rfind('\n', enter) + 1;
    const std::string line = server.substr(begin, server.find('\n', enter) - begin);
    EXPECT_NE(line.find(std::string("\"") + c.own + ":"), std::string::npos) << line;
    EXPECT_EQ(line.find(c.other), std::string::npos) << line;
  }
}

// A walk's name that is not a file of tools/walks stops the run before anything starts, naming the
// walks there are; a walk file with an unknown command or a missing include ends the run with 2,
// naming the file and the line.
TEST(RoadWalks, BadWalksEndTheRunWithTwo) {
  {
    test_support::TempDir dir;
    EXPECT_EQ(e2e::PlayWalk(dir, "nothing"), 2);
    const std::string out = ReadAll(dir.path() / "client.log");
    EXPECT_NE(out.find("there is no walk 'nothing'; the walks are: "), std::string::npos) << out;
    for (const char* walk : {"boss", "road", "festival"}) EXPECT_NE(out.find(walk), std::string::npos) << walk;
  }
  const struct {
    const char* steps;
    const char* says;
  } cases[] = {
      {"wait edit_user_name\nfly away\n", "bad.walk:5: unknown command fly"},
      {"include common/nowhere.walk\n", "bad.walk:4: cannot read the included"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    test_support::TempDir dir;
    const auto file = dir.path() / "bad.walk";
    std::ofstream(file) << "#! scenarios:\n#! account: e2e_bad\n#! role: 坏者\n" << c.steps;
    EXPECT_EQ(e2e::PlayWalk(dir, file.string()), 2);
    const std::string out = ReadAll(dir.path() / "client.log");
    EXPECT_NE(out.find(c.says), std::string::npos) << out;
  }
}

}  // namespace
