// The god-equipment window and the recycle targets end to end: the piece worn in slot 38 is
// upgraded and the next piece of its chain shows; the ready target is fetched and its button
// goes (god_equip.textproto answers both).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The first piece's name is awaited before the upgrade click, so the second name appearing
// afterwards shows a change and not the starting state. The fetch button works the same way: it
// must be seen before wait-hidden can mean that the fetch took it away.
std::string Steps(const std::filesystem::path& god_shot, const std::filesystem::path& targets_shot) {
  return "open EquipGodView 2\n"
         "on-fail the worn piece of slot 38 is not shown\n"
         "wait-text txt_god_name 龙魂神剑·一\n"
         "click btn_god_uplv\n"
         "on-fail the upgraded piece did not reach the panel\n"
         "wait-text txt_god_name 龙魂神剑·二\n"
         "sleep 0.3\n"
         "screenshot " +
         god_shot.string() +
         "\n"
         "close EquipGodView\n"
         "open Recycle 3\n"
         "on-fail the ready target shows no fetch button\n"
         "wait getBtn\n"
         "click getBtn\n"
         "on-fail the fetched target kept its button\n"
         "wait-hidden getBtn\n"
         "sleep 0.3\n"
         "screenshot " +
         targets_shot.string() + "\nclose Recycle\n";
}

// Returns the whole log line holding the first entry of the message, or an empty string when there
// is none. The quotes around the name keep a longer message name that starts alike from matching.
std::string LineOf(const std::string& log, const std::string& msg) {
  const std::size_t at = log.find("\"msg\":\"" + msg + "\"");
  if (at == std::string::npos) return {};
  // On the first line rfind finds no newline and answers npos, and adding 1 wraps that to 0, the
  // start of the log. Otherwise it is the character after the newline: with one at 2, the line
  // starts at 3.
  const std::size_t start = log.rfind('\n', at) + 1;
  // The length is the next newline's position less the start, so 14 - 3 gives 11 characters.
  // Without a closing newline the count is huge and substr stops at the end of the log.
  return log.substr(start, log.find('\n', at) - start);
}

// A request that never came gives an empty line, in which both of its finds fail; the first then
// prints the whole server log, the second just the line.
void ExpectRequests(const test_support::TempDir& dir) {
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::string up = LineOf(server, "CSUpLevelEquipGod");
  EXPECT_NE(up.find("date: 38"), std::string::npos) << server;
  EXPECT_NE(up.find("code: 1"), std::string::npos) << up;
  const std::string reward = LineOf(server, "CSGetTargetReward");
  EXPECT_NE(reward.find("targetId: 1"), std::string::npos) << server;
  EXPECT_NE(reward.find("index: 2"), std::string::npos) << reward;
}

// Options not named here keep their defaults.
e2e::WalkOptions GodEquip(bool window) {
  return {.scenario = "tools/devserver/scenarios/god_equip.textproto", .window = window};
}

TEST(GodEquipWalk, HeadlessUpgradesThePieceAndFetchesTheReadyTarget) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "e2e_god_equip", "神装者",
                                         Steps(dir.path() / "god.png", dir.path() / "targets.png"), GodEquip(false));
  // Stops before the request checks when the client failed, as the dev server's log would then say
  // little about the steps.
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  ExpectRequests(dir);
}

TEST(GodEquipWalk, WindowShowsTheUpgradeAndTargetsTabs) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto god = e2e::KeptScreenshot("god_equip_uplv.png");
  const auto targets = e2e::KeptScreenshot("recycle_targets.png");
  // Both kept files are deleted before the walk, so that their existence afterwards proves this
  // run drew them.
  std::filesystem::remove(god);
  std::filesystem::remove(targets);
  const int code = e2e::PlayInFirstScene(dir, "e2e_god_equip", "神装看客", Steps(god, targets), GodEquip(true));
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  ExpectRequests(dir);
  EXPECT_TRUE(std::filesystem::exists(god)) << god;
  EXPECT_TRUE(std::filesystem::exists(targets)) << targets;
}

}  // namespace
