// The road scene scenario's settings: after the answer to entering with the road role it pushes the settings
// block and the skill list, and it takes setting changes without answering.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "devserver_env.h"
#include "login.pb.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "setting.pb.h"
#include "skill.pb.h"

namespace devserver_test {
namespace {

std::string ShippedScenario() {
  std::ifstream in(std::filesystem::path(DEVSERVER_SCENARIOS_DIR) / "scene.textproto", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Stands in for the login scenario's answer.
constexpr const char* kEnterAnswer = R"(
rule {
  on: "CSLoginRoleReq"
  action { send { type: "SCServerTime" body: "server_time: 1766800000" } }
}
)";

TEST(SettingsScenario, TheRoadRoleGetsItsSettingsAndSkillsAfterTheEnterAnswer) {
  Running server({{"scene.textproto", ShippedScenario()}, {"enter.textproto", kEnterAnswer}}, {});
  Client client(server.home());
  CSLoginRoleReq enter;
  enter.set_role_id(20001);
  client.Send(enter);
  ASSERT_TRUE(client.Next<SCServerTime>());
  ASSERT_TRUE(client.Next<SCRoleChargeInfo>());  // the same file's counters answer first

  const auto settings = client.Next<SCSystemSettings>();
  ASSERT_TRUE(settings);
  std::map<int, std::int64_t> block;
  for (const auto& e : settings->entries()) block[e.index()] = e.value();
  // Music on; every function notice seen; slots 1 to 3: the skills 101 to 103.
  EXPECT_EQ(block,
            (std::map<int, std::int64_t>{{1, 0}, {10, 12}, {21, 2000000101}, {22, 2000000102}, {23, 2000000103}}));

  const auto skills = client.Next<SCSkillList>();
  ASSERT_TRUE(skills);
  std::vector<int> ids;
  for (const auto& s : skills->skills()) ids.push_back(s.skill_id());
  EXPECT_EQ(ids, (std::vector<int>{101, 102, 103}));

  // A change is logged as handled by this file and answered by nothing: the next frame is the
  // answer to the next request.
  CSChangeSetting change;
  change.set_index(1);
  change.set_value(1);
  client.Send(change);
  const json in = server.log().WaitFor([](const json& l) { return l.value("msg", "") == "CSChangeSetting"; });
  EXPECT_EQ(in.value("rule_file", ""), "scene.textproto") << in;

  // Another role enters without them (on a connection of its own: the first role's scene
  // pushes keep this one busy for seconds).
  Client other(server.home());
  enter.set_role_id(20011);
  other.Send(enter);
  ASSERT_TRUE(other.Next<SCServerTime>());
  other.Send(enter);
  EXPECT_TRUE(other.Next<SCServerTime>());
}

}  // namespace
}  // namespace devserver_test
