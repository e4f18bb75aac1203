// Screenshots of both inspection windows and both tabs of the game guide.
#include <gtest/gtest.h>

#include "browse.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Loads another player's record through one server message, then shoots the two inspection windows
// and the two guide tabs. Both inspection windows draw on that same pushed record, so a change to
// it can alter both images. The guide tests share the fixture but add no data of their own.
class BrowseShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    SCOtherRoleEquipList msg;
    RoleRecord* vo = msg.mutable_vo();
    vo->set_name("ann");
    // Attributes travel as key and value entries, so a further one needs only another pair here.
    // Health is 500 of 800, which keeps the current and maximum values apart.
    for (auto [k, v] : {std::pair{OBJ_ATTR::CREATURE_LEVEL, 80}, std::pair{OBJ_ATTR::ACTOR_CIRCLE, 3},
                        std::pair{OBJ_ATTR::CREATURE_HP, 500}, std::pair{OBJ_ATTR::CREATURE_MAX_HP, 800},
                        std::pair{OBJ_ATTR::ACTOR_BATTLE_POWER, 12345}, std::pair{OBJ_ATTR::CREATURE_HITVALUE, 950}}) {
      auto* a = vo->add_attrs();
      a->set_key(k);
      a->set_value(v);
    }
    // Two worn items are sent with nothing but their ids; their other fields keep the protobuf
    // defaults.
    for (int id : {1001, 1002}) vo->add_equip_list()->set_item_id(id);
    h.Push(msg);
    h.Step(2);
  }
};

TEST_F(BrowseShotTest, FullInspection) { ExpectWindowScreenshot(ViewName::Browse, std::nullopt, "browse"); }

TEST_F(BrowseShotTest, SimpleInspection) {
  ExpectWindowScreenshot(ViewName::SimpleBrowse, std::nullopt, "simple_browse");
}

TEST_F(BrowseShotTest, GameGuideAdviceBook) {
  ExpectWindowScreenshot(ViewName::MyDicView, TabIndex::my_dic_1, "my_dic_1");
}

TEST_F(BrowseShotTest, GameGuideItemTree) {
  ExpectWindowScreenshot(ViewName::MyDicView, TabIndex::my_dic_2, "my_dic_2");
}

}  // namespace
