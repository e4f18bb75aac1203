// The pet window end to end: the HUD's pet button opens the level page of a tier-1 pet at level 9
// with 20 level-up items; two taps raise it (the dev server answers levels 10 and 11), the
// fight button sends the pet out, the locked spirit tab floats its refusal. Headless and in a
// window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

std::string Steps(const std::string& shot) {
  return "on-fail the pet record never arrived\n"
         "wait-log recv SCGetPetSpiritInfo\n"
         "on-fail the navigation panel did not slide in\n"
         "click switch_img_bg\n"
         "wait nav_pet_btn\n"
         "on-fail the pet button did not open the level page\n"
         "click nav_pet_btn\n"
         "wait pet_btn_shengji\n"
         "sleep 1\n"
         "screenshot " +
         shot +
         "\n"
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
         "close Pet\n";
}

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSUpGradePetReq\""), 2u) << server;
  EXPECT_EQ(e2e::Count(server, "\"fields\":\"pet_state: 1\",\"listener\":\"home\",\"msg\":\"CSSetPetStateReq\""), 2u)
      << "the HUD's at login and the fight button's\n"
      << server;
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/pet.textproto";
  o.window = window;
  return o;
}

TEST(PetWalk, HeadlessTheLevelPageRaisesAndSendsThePetOut) {
  test_support::TempDir dir;
  const int code =
      e2e::PlayInFirstScene(dir, "pet_walker", "宠物主人", Steps((dir.path() / "pet.png").string()), Options(false));
  ExpectWalked(dir, code);
}

TEST(PetWalk, WindowDrawsTheLevelPage) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("pet_level_page.png");
  const int code = e2e::PlayInFirstScene(dir, "pet_watcher", "宠物观者", Steps(shot.string()), Options(true));
  ExpectWalked(dir, code);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
