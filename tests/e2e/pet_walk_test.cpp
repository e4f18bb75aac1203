// The pet window end to end: the HUD's pet button opens the level page of a tier-1 pet at level 9
// with 20 level-up items; two taps raise it (the dev server answers levels 10 and 11), the
// fight button sends the pet out, the locked spirit tab floats its refusal. A skill tip and the
// look panel open and close; the god weapon's doors slide open, and the activation's answer
// brings the pet to its top level, so the spirit tab opens; then the skin tab. Headless and in
// a window under Xvfb, with a screenshot of each page and pop-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The screenshots the walk takes, in order.
constexpr const char* kShots[] = {"pet_level_page",      "pet_skill_tip", "pet_look_panel", "pet_god_weapon",
                                  "pet_god_weapon_open", "pet_spirit",    "pet_skin"};

std::string Steps(const std::vector<std::filesystem::path>& shots) {
  auto shot = [&shots](std::size_t i) { return "screenshot " + shots.at(i).string() + "\n"; };
  return "on-fail the pet record never arrived\n"
         "wait-log recv SCGetPetSpiritInfo\n"
         "on-fail the navigation panel did not slide in\n"
         "click switch_img_bg\n"
         "wait nav_pet_btn\n"
         "on-fail the pet button did not open the level page\n"
         "click nav_pet_btn\n"
         "wait pet_btn_shengji\n"
         "sleep 1\n" +
         shot(0) +
         "on-fail the first raise was not answered\n"
         "click pet_btn_shengji\n"
         "wait-log recv SCGetPetData\n"
         "on-fail the second raise was not answered\n"
         "click pet_btn_shengji\n"
         "wait-new-log recv SCGetPetData\n"
         "on-fail the fight button sent nothing\n"
         "click pet_btn_zhaohui\n"
         "wait-log send CSSetPetStateReq\n"
         "on-fail the locked spirit tab floated no refusal\n"
         "click tabbar/toggle_2\n"
         "wait-text-in sys_msg_float_layer 宠物等级满级后开启灵兽\n"
         "on-fail the frenzy icon opened no tip\n"
         "click pet_skill_1\n"
         "wait btn_skill1_buy\n" +
         shot(1) +
         "click btn_skill1_close\n"
         "on-fail the look button opened no panel\n"
         "click set_pet_look\n"
         "wait btn_close_look\n" +
         shot(2) +
         "click btn_close_look\n"
         "on-fail the god-weapon tab did not show its doors\n"
         "click tabbar/toggle_3\n"
         "wait btn_active\n"
         "sleep 1\n" +
         shot(3) +
         "on-fail the doors sent no activation\n"
         "click btn_active\n"
         "wait-log send CSComposeUpReq\n"
         "wait-log recv SCGetSpiritData\n"
         "sleep 1\n" +
         shot(4) +
         "on-fail the spirit tab did not open at the top level\n"
         "click tabbar/toggle_2\n"
         "wait spirit_btn_jihuo\n"
         "sleep 1\n" +
         shot(5) +
         "on-fail the skin tab did not open\n"
         "click tabbar/toggle_4\n"
         "wait pet_btn_huanhua\n"
         "wait-log recv SCPetSkinTimeData\n"
         "sleep 1\n" +
         shot(6) + "close Pet\n";
}

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSUpGradePetReq\""), 2u) << server;
  EXPECT_EQ(e2e::Count(server, "\"fields\":\"pet_state: 1\",\"listener\":\"home\",\"msg\":\"CSSetPetStateReq\""), 2u)
      << "the HUD's at login and the fight button's\n"
      << server;
  EXPECT_EQ(e2e::Count(server, "\"fields\":\"type: 3\",\"listener\":\"home\",\"msg\":\"CSComposeUpReq\""), 1u)
      << "the doors' activation\n"
      << server;
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CsGetPetSkinTimeReq\""), 2u) << "login's and the skin tab's\n" << server;
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/pet.textproto";
  o.window = window;
  return o;
}

TEST(PetWalk, HeadlessTheLevelPageRaisesAndSendsThePetOut) {
  test_support::TempDir dir;
  std::vector<std::filesystem::path> shots;
  for (const char* name : kShots) shots.push_back(dir.path() / (std::string(name) + ".png"));
  const int code = e2e::PlayInFirstScene(dir, "pet_walker", "宠物主人", Steps(shots), Options(false));
  ExpectWalked(dir, code);
}

TEST(PetWalk, WindowDrawsEveryPageAndPopUp) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  std::vector<std::filesystem::path> shots;
  for (const char* name : kShots) shots.push_back(e2e::KeptScreenshot(std::string(name) + ".png"));
  const int code = e2e::PlayInFirstScene(dir, "pet_watcher", "宠物观者", Steps(shots), Options(true));
  ExpectWalked(dir, code);
  for (const auto& shot : shots) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
