// The small parts: the experience bar and its texts, the pet switch and the pet request, the two
// entry icons, the shielding tip, the slide with simple mode; and the top-right block: map name
// by holder, position, area, delay and battery images, the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "game/level_red_bag/level_red_bag_data.h"
#include "game/events/other_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/super_member/super_member_data.h"
#include "level_red_bag.pb.h"
#include "guild.pb.h"
#include "pet.pb.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/guild_msgs.h"
#include "support/in_game_test.h"
#include "support/login_road.h"
#include "support/offered_windows.h"

namespace {

// The share is cut, not rounded: 246875 of 1000000 is 24.6875 and gives 24.68, where rounding
// would give 24.69. Trailing zeros go, so 50.50 reads 50.5. Shares below 0 or above 100 are held
// at those ends, and a maximum of 0 or less gives no text at all.
TEST(SmallPartsExp, PercentTextIsCutToTwoDecimalsInItsShortestForm) {
  struct Case {
    std::int64_t exp, max;
    std::optional<std::string> text;
  };
  const std::vector<Case> cases = {
      {120, 100, "(100%)"},          {100, 100, "(100%)"},   {1, 3, "(33.33%)"}, {2, 3, "(66.66%)"},
      {246875, 1000000, "(24.68%)"}, {505, 1000, "(50.5%)"}, {0, 100, "(0%)"},   {1, 100000000, "(0%)"},
      {50, 0, std::nullopt},         {50, -4, std::nullopt}, {-5, 100, "(0%)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MainuiSmallParts::ExpPercentText(c.exp, c.max), c.text) << c.exp << "/" << c.max;
}

TEST(SmallPartsTopRight, DelayLevelsAndBatteryImagesFollowTheirThresholds) {
  // Each limit belongs to the better level: 0.2 is still level 1 and 0.21 is level 2; 0.6 is still
  // level 2 and 0.61 is level 3.
  const std::vector<std::pair<double, int>> delays = {{0, 1}, {0.2, 1}, {0.21, 2}, {0.6, 2}, {0.61, 3}, {5, 3}};
  for (auto [delay, level] : delays) EXPECT_EQ(MainuiSmallParts::NetDelayLevel(delay), level) << delay;
  // Here the limits are lowest values: 75 still has the first image and 74.9 the second, 25 still
  // the second and 24 the third. A reading above 100 keeps the first.
  const std::vector<std::pair<double, const char*>> batteries = {
      {100, "battery_bg_1"}, {75, "battery_bg_1"}, {74.9, "battery_bg_2"}, {25, "battery_bg_2"},
      {24, "battery_bg_3"},  {0, "battery_bg_3"},  {130, "battery_bg_1"},
  };
  for (auto [percent, image] : batteries) EXPECT_EQ(MainuiSmallParts::BatteryImage(percent), image) << percent;
}

TEST(SmallPartsTopRight, TheClockShowsHoursAndMinutesOfTheDeviceZone) {
  const char* old = std::getenv("TZ");
  // The value is copied because setenv may invalidate the pointer getenv returned; later that
  // pointer serves only to tell whether TZ was set.
  const std::string saved = old ? old : "";
  setenv("TZ", "UTC", 1);
  // The C library rereads TZ on tzset, so the call follows each change of the variable.
  tzset();
  constexpr std::int64_t kDay = 1'700'006'400;  // a UTC midnight
  // Seconds are dropped, not rounded: 09:05:59 stays 09:05, and both parts are padded to two
  // digits.
  EXPECT_EQ(MainuiSmallParts::ClockText(kDay + 9 * 3600 + 5 * 60 + 59), "09:05");
  EXPECT_EQ(MainuiSmallParts::ClockText(kDay), "00:00");
  EXPECT_EQ(MainuiSmallParts::ClockText(kDay + 23 * 3600 + 59 * 60), "23:59");
  // A TZ that was not set is removed again, since an empty value is not the same as none.
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

class SmallPartsTest : public InGameTest {
 protected:
  MainuiSmallParts& parts() { return *MainuiCtrl::Instance->GetView()->GetSmallparts(); }
  // Puts the record straight into the pet data, standing in for a server report.
  static void SetPet(int tier, int state) {
    PetRecord r;
    r.pet_level_id = tier;
    r.pet_state = state;
    PetData::Instance->SetPetData(r);
  }
  // Returns the states of all pet requests sent so far, so cases note the count beforehand and
  // look only at what was added.
  std::vector<int> PetStates() {
    std::vector<int> out;
    for (const CSSetPetStateReq& m : h.Sent<CSSetPetStateReq>()) out.push_back(m.pet_state());
    return out;
  }
};

TEST_F(SmallPartsTest, TheSuperMemberIconShowsItsNotActiveMarkAndBothIconsHideOnACrossServer) {
  test_support::RaiseRoleForEveryEntry();
  MainUiIcon* member = parts().GetSuperMemberIcon();
  ASSERT_NE(member, nullptr);
  SuperMemberData::Instance->SetShowSuperMemberIcon(true);
  // Type 0 shows the mark on the icon; type 2, further down, hides it.
  SuperMemberData::Instance->SetRoleSuperMemberType(0);
  EXPECT_TRUE(member->IsVisible());
  engine::ImageView* corner = member->GetCornerImg();
  ASSERT_NE(corner, nullptr);
  EXPECT_TRUE(corner->IsVisible());
  EXPECT_NE(corner->GetPath().find("word_no_active"), std::string::npos);
  const engine::Size size = member->GetContentSize();
  EXPECT_EQ(corner->GetPosition(), (engine::Vec2{size.width / 2, size.height / 2})) << "on the picture's centre";
  h.Advance(0.5);
  // The mark pulses: down to 0.8 after half a second and back to 1 after a full one. The tolerance
  // allows for time advancing in frames.
  EXPECT_NEAR(corner->GetScaleX(), 0.8, 0.03);
  h.Advance(0.5);
  EXPECT_NEAR(corner->GetScaleX(), 1, 0.03);
  // An active member hides the mark; the icon follows its flag.
  SuperMemberData::Instance->SetRoleSuperMemberType(2);
  EXPECT_FALSE(corner->IsVisible());
  SuperMemberData::Instance->SetShowSuperMemberIcon(false);
  EXPECT_FALSE(member->IsVisible());

  MainUiIcon* red_bag = parts().GetLevelRedBagIcon();
  ASSERT_NE(red_bag, nullptr);
  auto packets = [this](std::initializer_list<int> states) {
    SCLevelRedBagDataBack msg;
    for (int s : states) msg.add_level_red_bag_data_list(s);
    h.Push(msg);
    h.Step();
  };
  packets({LevelRedBagData::kFetched, LevelRedBagData::kFetched});
  EXPECT_FALSE(red_bag->IsVisible()) << "every packet claimed";
  // A single packet that is not fetched is enough to bring the icon back.
  packets({LevelRedBagData::kFetched, 1});
  ASSERT_TRUE(ViewManager::Instance->CanShowUi(ViewName::LevelRedBagView));
  EXPECT_TRUE(red_bag->IsVisible()) << "one packet left";

  Globals().IS_ON_CROSSSERVER = true;
  // Both icons get a reason to show after the flag is set, so only the cross server can be what
  // hides them.
  SuperMemberData::Instance->SetShowSuperMemberIcon(true);
  packets({1});
  EXPECT_FALSE(member->IsVisible());
  EXPECT_FALSE(red_bag->IsVisible());
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(SmallPartsTest, ALowerShareJumpsToEmptyAndFillsOverOneSecond) {
  parts().SetExpProgValue(80, 100);
  // Slightly over the one second of the fill, so the bar has surely arrived.
  h.Advance(1.1);
  EXPECT_DOUBLE_EQ(parts().GetExpBar().GetPercent(), 80);
  EXPECT_EQ(parts().GetExpDesc()->GetString(), "EXP: 80/100");

  parts().SetExpProgValue(5, 100);
  // The bar drops from 80 to 0 at once and then climbs to 5, while the text shows the new share
  // from the start.
  EXPECT_DOUBLE_EQ(parts().GetExpBar().GetPercent(), 0);
  EXPECT_EQ(parts().GetExpPercent()->GetString(), "(5%)");
  h.Advance(0.5);
  EXPECT_GT(parts().GetExpBar().GetPercent(), 0);
  EXPECT_LT(parts().GetExpBar().GetPercent(), 5);
  h.Advance(0.55);
  EXPECT_DOUBLE_EQ(parts().GetExpBar().GetPercent(), 5);

  // A maximum of 0 changes nothing, and more than the maximum fills the bar.
  parts().SetExpProgValue(7, 0);
  // The text still holds the 5 of 100 from the call before, so the 7 was not taken over even in
  // part.
  EXPECT_EQ(parts().GetExpDesc()->GetString(), "EXP: 5/100");
  parts().SetExpProgValue(120, 100);
  h.Advance(1.1);
  EXPECT_DOUBLE_EQ(parts().GetExpBar().GetPercent(), 100);
  EXPECT_EQ(parts().GetExpPercent()->GetString(), "(100%)");
}

TEST_F(SmallPartsTest, ALevelJumpOverTheGivingLevelSendsOnePetRequest) {
  // Requests sent before the case are counted first, so only new ones matter.
  const std::size_t before = PetStates().size();
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 58);  // givingHero is 60
  // The jump from 58 to 63 never equals 60, so the request must depend on crossing the level.
  // Going on to 64 must not send it again.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 63);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 64);
  h.Step(2);
  const std::vector<int> states = PetStates();
  ASSERT_EQ(states.size(), before + 1);
  EXPECT_EQ(states.back(), 1);
}

TEST_F(SmallPartsTest, ThePetSwitchShowsItsStateAndSendsTheOther) {
  // Without pet data there is no switch; the first record with a pet brings it up.
  EXPECT_FALSE(parts().GetPetIcon()->GetView()->isVisible());
  SetPet(3, 0);
  ASSERT_TRUE(parts().GetPetIcon()->GetView()->isVisible());
  EXPECT_EQ(parts().GetPetIcon()->GetIconImg()->GetPath(), "res/xui/mainui/icon_35_img.png");
  const std::size_t before = PetStates().size();
  ASSERT_TRUE(h.Click(parts().GetPetIcon()->GetView()->TextureLayout()));
  // Plays the server's answer to the first press. The next press then sends 0, the opposite of the
  // state now held.
  SetPet(3, 1);
  EXPECT_EQ(parts().GetPetIcon()->GetIconImg()->GetPath(), "res/xui/mainui/icon_36_img.png");
  ASSERT_TRUE(h.Click(parts().GetPetIcon()->GetView()->TextureLayout()));
  h.Step(2);
  const std::vector<int> sent = PetStates();
  ASSERT_EQ(sent.size(), before + 2);
  EXPECT_EQ(sent[before], 1);
  EXPECT_EQ(sent[before + 1], 0);

  // A cross server hides the switch and refuses a press.
  Globals().IS_ON_CROSSSERVER = true;
  // The same record is set again so that the switch is refreshed under the new flag.
  SetPet(3, 1);
  EXPECT_FALSE(parts().GetPetIcon()->GetView()->isVisible());
  // Called directly, because a hidden switch cannot be tapped; the refusal has to be in the method
  // itself.
  parts().OpenClosePet();
  h.Step(2);
  EXPECT_EQ(PetStates().size(), before + 2);
  EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"跨服中无法进行此操作"}));
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(SmallPartsTest, RemindGroupsLightOnlyTheirIconsAndAClickEndsThePulse) {
  MainUiIcon* red_bag = parts().GetLevelRedBagIcon();
  parts().RemindGroupChange("LevelRedBag", 2);
  EXPECT_TRUE(red_bag->IsInRemind());
  parts().RemindGroupChange("SuperMember", 1);
  EXPECT_TRUE(parts().GetSuperMemberIcon()->IsInRemind());
  parts().RemindGroupChange("LevelRedBag", 0);
  EXPECT_FALSE(red_bag->IsInRemind());
  // "Bag" is the tail of "LevelRedBag", so a match on part of the name would light the wrong icon.
  parts().RemindGroupChange("Bag", 1);
  EXPECT_FALSE(red_bag->IsInRemind());

  ASSERT_NE(red_bag->GetIconEffect(), nullptr);
  parts().OnClickIcon(red_bag);
  // The refresh after the click must not bring the pulse back.
  parts().UpdateRedBagIcon();
  EXPECT_EQ(red_bag->GetIconEffect(), nullptr);
}

TEST_F(SmallPartsTest, TheShieldingTipIsBuiltByTheFirstShowOnly) {
  parts().SetShieldingDescIconVisble(false);
  // Hiding a tip that was never shown builds nothing.
  EXPECT_EQ(parts().GetLowFpsLayout(), nullptr);
  parts().SetShieldingDescIconVisble(true);
  MainuiMultiLayout* tip = parts().GetLowFpsLayout();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  parts().SetShieldingDescIconVisble(false);
  EXPECT_FALSE(tip->isVisible());
  parts().SetShieldingDescIconVisble(true);
  // The second show reuses the same layout: the pointer has not changed.
  EXPECT_EQ(parts().GetLowFpsLayout(), tip);
}

TEST_F(SmallPartsTest, SimpleModeSlidesTheBarBelowTheScreenAndBack) {
  MainuiCtrl::Instance->SetSimpleModel(true);
  // A repeated call and a reversal 0.1 seconds into the slide must still leave the bar at 0.
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.1);
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Advance(0.25);
  // The fallback of -1 cannot equal the expected 0, so a missing position fails instead of
  // passing.
  EXPECT_DOUBLE_EQ(parts().GetExpLayout()->getPositionY().value_or(-1), 0);
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.25);
  EXPECT_DOUBLE_EQ(parts().GetExpLayout()->getPositionY().value_or(0), MainuiSmallParts::kSimpleExpY);
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Advance(0.25);
}

TEST_F(SmallPartsTest, TheMapNameFollowsTheSceneAndItsHolder) {
  // The label reads the scene's name from the scene list, never its number.
  EXPECT_EQ(parts().GetMapNameText()->GetString(), "新手村");
  const auto colour = [&] { return parts().GetMapNameText()->GetTextColor(); };
  const auto as3b = [](const COLOR3B& c) { return engine::Color3B{c.r, c.g, c.b}; };
  EXPECT_EQ(colour(), as3b(COLOR3B::WHITE));
  // The server's map sponsorship list names the holders.
  const auto sponsors = [&](const std::vector<std::pair<int, std::int64_t>>& rows) {
    h.Push(test_support::SponsorshipMap(rows));
    h.Step();
  };
  const int here = Scene::Instance->GetSceneId();
  // The neighbouring map comes first with another holder, so the row must be found by scene number
  // and not by place. Guild 77 is not the role's own yet, hence red.
  sponsors({{here + 1, 5}, {here, 77}});
  EXPECT_EQ(colour(), as3b(COLOR3B::RED));
  // Joining the holding guild turns it green without a scene change.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 77);
  EXPECT_EQ(colour(), as3b(COLOR3B::GREEN));
  // A holder of 0 counts as none.
  sponsors({{here, 0}});
  EXPECT_EQ(colour(), as3b(COLOR3B::WHITE));
  // Makes guild 77 the holder again, so the white that follows can only come from the map missing
  // in the next list.
  sponsors({{here, 77}});
  EXPECT_EQ(colour(), as3b(COLOR3B::GREEN));
  // A list without the map: nobody holds it any more.
  sponsors({{here + 1, 77}});
  EXPECT_EQ(colour(), as3b(COLOR3B::WHITE));
}

// The road's role stands in the town, safe ground; its south gate leads onto open ground.
TEST_F(SmallPartsTest, TheAreaTextIsGreenOnSafeGroundAndRedOutsideIt) {
  const auto as3b = [](const COLOR3B& c) { return engine::Color3B{c.r, c.g, c.b}; };
  engine::Text* area = parts().GetAreaText();
  ASSERT_NE(area, nullptr);
  // Here true goes with the safe text and false with the danger text, whatever the method's name
  // suggests.
  ASSERT_TRUE(Scene::Instance->IsPkArea());
  EXPECT_EQ(area->GetString(), "安全区");
  EXPECT_EQ(area->GetTextColor(), as3b(COLOR3B::GREEN));
  MainRole& me = *Scene::Instance->GetMainRole();
  ASSERT_TRUE(me.LeaveFor(1, 60, 50));
  // Gives the role time to walk out; the check after it makes sure that it really left the safe
  // ground before the text is read.
  h.Advance(3);
  ASSERT_FALSE(Scene::Instance->IsPkArea());
  EXPECT_EQ(area->GetString(), "危险区");
  EXPECT_EQ(area->GetTextColor(), as3b(COLOR3B::RED));
}

TEST_F(SmallPartsTest, TheMinimapButtonOpensTheMapExceptInTheMultiTeamArena) {
  ASSERT_TRUE(h.Click("btn_minimap"));
  h.Step(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Map));
  // The map is closed again, or the last check of the case would find it still open.
  ViewManager::Instance->Close(ViewName::Map);
  h.Step(2);
  ASSERT_FALSE(ViewManager::Instance->IsOpen(ViewName::Map));

  // Without a configured arena scene the second half would prove nothing, so the case stops here.
  ASSERT_GT(CrossMutilArenaCfg::SceneId(), 0);
  h.Push(test_support::EnterOf(CrossMutilArenaCfg::SceneId(), 60, 40));
  h.Step(3);
  ASSERT_EQ(Scene::Instance->GetSceneId(), CrossMutilArenaCfg::SceneId());
  // The same tap as before; only the scene differs.
  ASSERT_TRUE(h.Click("btn_minimap"));
  h.Step(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Map));
}

TEST_F(SmallPartsTest, PositionDelayAndBatteryFollowTheirReports) {
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, 120, 85);
  EXPECT_EQ(parts().GetPosText()->GetString(), "120,85");
  GlobalEventSystem::Fire(LoginEventType::GAME_NET_DELAY, 0.61);
  // 0.61 is just above the limit of level 2, and the level is the number in the image name.
  EXPECT_EQ(parts().GetNetDelayImg()->GetPath(), "res/xui/mainui/net_delay_3.png");
  // The headless device reports a full battery.
  EXPECT_DOUBLE_EQ(parts().GetBatteryBar()->GetPercent(), 100);
  EXPECT_EQ(parts().GetBatteryBar()->GetPath(), "res/xui/mainui/battery_bg_1.png");
  GlobalEventSystem::Fire(LoginEventType::GAME_NET_DELAY, 0.2);
  EXPECT_EQ(parts().GetNetDelayImg()->GetPath(), "res/xui/mainui/net_delay_1.png");
  h.Advance(MainuiSmallParts::kClockInterval + 0.1);
  // The time itself depends on the device clock, so only the length of the HH:MM form is checked,
  // after one clock interval has passed.
  EXPECT_EQ(parts().GetServerTimeText()->GetString().size(), 5u);
}

}  // namespace
