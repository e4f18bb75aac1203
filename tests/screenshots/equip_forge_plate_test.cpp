// Screenshots of the forge window's sprite-vein, god-plate and bless tabs with data on every
// pane: a partly raised sprite vein with a star spirit worn, a god-plate ring in its second turn,
// a bless state with the sure raise on offer, quick-buy rows and the small gift.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "compose.pb.h"
#include "equip.pb.h"
#include "equip_forge.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "other.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots the sprite-vein, god-plate and bless tabs over one state built in SetUp. Report makes a
// forge message with a chosen number of raised slots and Give puts a stack into the bag; both are
// pushed before the closing steps. The tests then differ in nothing but the tab they open, so a
// change to SetUp can alter all three pictures.
SCEqpForgeDataIss Report(int type, int pos0, int n, int raised, int lv) {
  SCEqpForgeDataIss msg;
  msg.set_type(type);
  for (int i = 0; i < n; ++i) {
    ForgeSlotEntry* e = msg.add_data_list();
    e->set_key(i + 1);
    e->set_pos(pos0 + i);
    e->set_idx(i + 1);
    // The first raised slots are one level ahead of the rest. Report(1, 14, 12, 3, 10) gives
    // positions 14 to 25, with 14, 15 and 16 at level 11 and the other nine at level 10.
    e->set_lv(i < raised ? lv + 1 : lv);
  }
  return msg;
}

// The date is the same for every stack, so the caller must pass a code not yet used with it; SetUp
// uses 2, 3 and 4.
void Give(test_support::Harness& h, int item_id, int num, std::uint32_t code) {
  SCAddOneItemToBag msg;
  msg.mutable_equip()->mutable_series()->set_date(5);
  msg.mutable_equip()->mutable_series()->set_code(code);
  msg.mutable_equip()->set_item_id(item_id);
  msg.mutable_equip()->set_num(num);
  h.Push(msg);
}

class ForgePlateShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    h.Push(SCRoleBagItemList{});
    SCOpenServerDays days;
    days.set_open_server_day(3);
    h.Push(days);
    h.Push(Report(1, 14, 12, 3, 10));
    h.Push(Report(3, 0, 10, 4, 12));
    SCOneEquip spirit;
    spirit.mutable_equip()->mutable_series()->set_date(6);
    spirit.mutable_equip()->mutable_series()->set_code(1);
    spirit.mutable_equip()->set_item_id(2701);
    spirit.mutable_equip()->set_num(1);
    // Slot 14 is the first position of the type 1 report above, so the worn piece falls on a slot
    // that the report covers.
    spirit.mutable_equip()->set_deport_id(14);
    h.Push(spirit);
    Give(h, 2352, 4, 2);
    Give(h, 2074, 1, 3);
    Give(h, 2075, 9, 4);
    SCComposeDataInfoIss bless;
    ComposeTrack* t = bless.add_data_list();
    t->set_type(10);
    t->set_step(2);
    t->set_star(8);
    h.Push(bless);
    // The quick-buy rows sell items 2074 and 2075, the same two that Give has just put in the bag.
    // The rows differ in price and in the two numbers after it, 5 and 1 against 0 and 0.
    ShopData::Instance->SetShopQuickBuyItem(QuicklyBuyType::Type_8, {QuickBuyItem{501, 2074, 1, {{10, 10}}, 5, 1, {}}});
    ShopData::Instance->SetShopQuickBuyItem(QuicklyBuyType::Type_1, {QuickBuyItem{601, 2075, 1, {{20, 10}}, 0, 0, {}}});
    h.Step(3);
  }
};

TEST_F(ForgePlateShotTest, SpriteVein) {
  ExpectWindowScreenshot(ViewName::Equipment, TabIndex::equip_sprite, "equip_forge_plate_sprite");
}

TEST_F(ForgePlateShotTest, GodPlate) {
  ExpectWindowScreenshot(ViewName::Equipment, TabIndex::equip_godplate, "equip_forge_plate_godplate");
}

TEST_F(ForgePlateShotTest, Bless) {
  ExpectWindowScreenshot(ViewName::Equipment, TabIndex::equip_bless, "equip_forge_plate_bless");
}

}  // namespace
