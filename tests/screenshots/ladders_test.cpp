// The honour page, the merit window, the hallow window, the level-refining window and the two
// smelt windows, each with data.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "hallow.pb.h"
#include "level_refine.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Every test here shoots a window against one shared state. SetUp writes role attributes and the
// server day into the singletons, then pushes the hallow, level-refining, personal smelt and world
// smelt messages through the harness and steps it. The test bodies hold nothing but the shot, so
// data a window needs has to be in place before SetUp returns.
class LaddersShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    OtherData::Instance->open_server_day = 3;
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 5000);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL, 2);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MERITORIOUS_VALUE, 250);
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GLORY_RULE, 2500);
    SCHallowsDataResp hallows;
    HallowState* first = hallows.add_hallows_state();
    first->set_index(1);
    first->set_state(1);
    hallows.set_remaining_time(1800);
    h.Push(hallows);
    SCRefineLevelUpBack refine;
    // Just the band number is set on the three entries, so their other fields keep the protobuf
    // defaults.
    for (int band = 1; band <= 3; ++band) refine.add_level_list()->set_band(band);
    h.Push(refine);
    SCPersonalRecord mine;
    mine.set_sign_flag(1);
    // The personal records carry the role's own name, read from RoleData at this moment.
    for (int id : {901, 1002}) {
      SmeltRecord* r = mine.add_record_list();
      r->set_role_name(RoleData::Instance->GetName());
      r->set_item_id(id);
    }
    h.Push(mine);
    SCWorldRecord world;
    // One plain name and one with a {point;...} tag between the server prefix and the name, so the
    // list is drawn with markup inside a name too.
    for (const char* name : {"s1.剑客", "s2.{point;1;2;3;4}法师"}) {
      SmeltRecord* r = world.add_world_record_list();
      r->set_role_name(name);
      r->set_item_id(1003);
    }
    h.Push(world);
    // The steps come after the last push, so all four messages are queued before any window is
    // shot.
    h.Step(2);
  }
};

TEST_F(LaddersShotTest, HonourPage) { ExpectWindowScreenshot(ViewName::Honor, TabIndex::honor_honor, "honor_page"); }
TEST_F(LaddersShotTest, MeritWindow) { ExpectWindowScreenshot(ViewName::Exploit, std::nullopt, "exploit"); }
TEST_F(LaddersShotTest, HallowWindow) { ExpectWindowScreenshot(ViewName::Hallow, std::nullopt, "hallow"); }
TEST_F(LaddersShotTest, LevelRefiningWindow) {
  ExpectWindowScreenshot(ViewName::LevelRefineView, std::nullopt, "level_refine");
}
TEST_F(LaddersShotTest, SmeltRecords) {
  ExpectWindowScreenshot(ViewName::SmeltRecordView, std::nullopt, "smelt_record");
}
TEST_F(LaddersShotTest, SmeltRewardPreview) {
  ExpectWindowScreenshot(ViewName::SmeltRewardPreView, std::nullopt, "smelt_reward_preview");
}

}  // namespace
