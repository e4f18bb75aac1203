// Screenshots of the primordial-spirit window (the level page behind its door and raised, the
// talent page) and of both sword-system tabs.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "equip_forge.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "support/compose_msgs.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Gives the role fixed attributes, an empty bag list and three talent entries, then shoots two
// windows tab by tab. What separates the door from the raised level page is the compose track
// pushed by the test itself: track 14 at step 0 shows the door, at step 1 with star 3 the page.
// Tracks must therefore run before the screenshot call.
class YuanShenShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_PERSON_SPIRIT, 30);
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT, 4);
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_SWORD_VALUE, 50);
    h.Push(SCRoleBagItemList{});
    SCEqpForgeDataIss talents;
    talents.set_type(28);
    for (const auto& [line, lv] : {std::pair{1, 3}, std::pair{2, 0}, std::pair{3, 10}}) {
      ForgeSlotEntry* e = talents.add_data_list();
      e->set_key(line);
      e->set_pos(line);
      e->set_idx(line);
      e->set_lv(lv);
    }
    h.Push(talents);
    h.Step(3);
  }
  void Tracks(std::initializer_list<std::array<int, 3>> tracks) {
    h.Push(test_support::ComposeTracks(tracks));
    h.Step(3);
  }
};

TEST_F(YuanShenShotTest, TheDoorOverTheLevelPage) {
  Tracks({{14, 0, 0}});
  ExpectWindowScreenshot(ViewName::YuanShenView, TabIndex::yuanshen_idx1, "yuanshen_door");
}

TEST_F(YuanShenShotTest, TheLevelPage) {
  Tracks({{14, 1, 3}});
  ExpectWindowScreenshot(ViewName::YuanShenView, TabIndex::yuanshen_idx1, "yuanshen_1");
}

TEST_F(YuanShenShotTest, TheTalentPage) {
  ExpectWindowScreenshot(ViewName::YuanShenView, TabIndex::yuanshen_idx2, "yuanshen_2");
}

TEST_F(YuanShenShotTest, TheSwordQiTab) {
  Tracks({{15, 1, 2}, {16, 1, 1}});
  ExpectWindowScreenshot(ViewName::SwordSystemView, TabIndex::sword_sys_pg1, "sword_system_1");
}

TEST_F(YuanShenShotTest, TheSecretSwordTab) {
  // The same tracks as for the sword-qi tab, so the two pictures differ by the tab and not by the
  // role's progress.
  Tracks({{15, 1, 2}, {16, 1, 1}});
  ExpectWindowScreenshot(ViewName::SwordSystemView, TabIndex::sword_sys_pg2, "sword_system_2");
}

}  // namespace
