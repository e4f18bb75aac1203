// Screenshots of the forge window on each visible tab and of the god-plate suit window, with the
// rings partly raised and stones in the bag.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "equip_forge.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

SCEqpForgeDataIss Ring(int type, int raised, int lv) {
  SCEqpForgeDataIss msg;
  msg.set_type(type);
  for (int i = 0; i < 10; ++i) {
    ForgeSlotEntry* e = msg.add_data_list();
    e->set_key(i + 1);
    e->set_pos(i);
    e->set_idx(i + 1);
    e->set_lv(i < raised ? lv + 1 : lv);
  }
  return msg;
}

class ForgeShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    h.Push(SCRoleBagItemList{});
    h.Push(Ring(2, 4, 6));
    h.Push(Ring(3, 3, 12));
    SCAddOneItemToBag stones;
    stones.mutable_equip()->mutable_series()->set_date(3);
    stones.mutable_equip()->mutable_series()->set_code(1);
    stones.mutable_equip()->set_item_id(2073);
    stones.mutable_equip()->set_num(5);
    h.Push(stones);
    h.Step(3);
    // The stones' flight into the bag icon is drawn over every window: it lands first.
    h.Advance(2);
  }
};

TEST_F(ForgeShotTest, EveryVisibleTab) {
  for (int tab : {TabIndex::equip_strengthen, TabIndex::equip_godplate, TabIndex::equip_bless, TabIndex::equip_sprite,
                  TabIndex::equip_clear, TabIndex::equip_cuixing, TabIndex::equip_gemstone})
    ExpectWindowScreenshot(ViewName::Equipment, tab, "equip_forge_" + std::to_string(tab));
}

TEST_F(ForgeShotTest, GodplateSuit) {
  ExpectWindowScreenshot(ViewName::GodplateSuitView, std::nullopt, "equip_godplate_suit");
}

}  // namespace
