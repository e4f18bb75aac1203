// Screenshots of the forge window's star tabs (quench, transfer with both picks, the set window),
// the star-quench opening pop-up and the hidden element tab, with starred and re-rolled items.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "equip.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip_forge/equip_forge_cuixing_open_view.h"
#include "game/equip_forge/equip_forge_view.h"
#include "game/equip_forge/pages/equip_cuixing_page.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots the forge window's star tabs over a fixed set of worn and bagged items. Item builds a
// record, Wear puts a slot on it and pushes it as worn, and SetUp adds a spare weapon to the bag.
// Tests that need no clicks let ExpectWindowScreenshot open the tab; those that click first go
// through Open and then shoot the window's root node as it stands, which keeps the picks.
ItemRecord Item(int id, std::uint32_t code, int stars, int lost = 0, int smith = 0) {
  ItemRecord r;
  r.mutable_series()->set_date(6);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(1);
  r.set_strengthen_level(stars);
  r.set_strengthen_loss_star_level(lost);
  r.set_smith_count(smith);
  return r;
}

class CuiXingShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 8000);
    OtherData::Instance->open_server_day = 20;
    h.Push(SCRoleBagItemList{});
    // Code 1, four stars, two lost stars and a smith count of 70. The bag later gets the same item
    // id under code 5 with no stars and a count of 35, so the transfer tab has a pair to work on;
    // the differing codes keep the two apart.
    ItemRecord weapon = Item(1711, 1, 4, 2, 70);
    // Two numbers share one word: 9 in the low 16 bits and 120 in the high 16, which gives
    // 7864329. The next line packs 11 and 60 the same way.
    weapon.set_element_attribute1(9u | (120u << 16));
    weapon.set_element_attribute2(11u | (60u << 16));
    Wear(0, weapon);
    Wear(2, Item(1712, 2, 7));
    Wear(6, Item(1713, 3, 0));
    Wear(97, Item(1714, 4, 3));
    SCAddOneItemToBag bag;
    *bag.mutable_equip() = Item(1711, 5, 0, 0, 35);
    h.Push(bag);
    h.Step(3);
    // The new weapon's equip card and its flight to the bag would cover the window.
    ViewManager::Instance->Close(ViewName::KeyEquip);
    h.Advance(3);
  }
  // The record is taken by value, so writing the slot into it leaves the caller's copy unchanged.
  void Wear(int slot, ItemRecord r) {
    SCOneEquip msg;
    r.set_deport_id(slot);
    *msg.mutable_equip() = r;
    h.Push(msg);
  }
  // The ten steps let the window settle before it is looked up. The result can be null, so callers
  // test it before use.
  EquipForgeView* Open(int tab) {
    ViewManager::Instance->Open(ViewName::Equipment, tab);
    h.Step(10);
    return h.Window<EquipForgeView>(ViewName::Equipment);
  }
};

TEST_F(CuiXingShotTest, QuenchTab) {
  ExpectWindowScreenshot(ViewName::Equipment, TabIndex::equip_cuixing, "equip_cuixing_quench");
}

TEST_F(CuiXingShotTest, TransferTabWithBothPicks) {
  EquipForgeView* v = Open(TabIndex::equip_cuixing);
  auto* page = v ? dynamic_cast<EquipCuiXingPage*>(v->GetPage(TabIndex::equip_cuixing)) : nullptr;
  ASSERT_TRUE(page && page->GetTabbar());
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
  // The same cell is clicked twice: the first click makes one pick and the second the other. The
  // assert on the target proves that both clicks counted before the picture is taken.
  ASSERT_TRUE(h.Click(page->GetCxzyGrid()->GetCell(0)));
  ASSERT_TRUE(h.Click(page->GetCxzyGrid()->GetCell(0)));
  ASSERT_TRUE(page->GetTarget());
  ExpectNodeScreenshot(*v->GetRealRootNode(), "equip_cuixing_transfer");
}

TEST_F(CuiXingShotTest, SetWindow) {
  EquipForgeView* v = Open(TabIndex::equip_cuixing);
  ASSERT_TRUE(v && h.Click(v->GetNode("cxTaoBtn")));
  ExpectNodeScreenshot(*v->GetRealRootNode(), "equip_cuixing_set");
}

TEST_F(CuiXingShotTest, OpeningPopup) {
  // This view is built by the test and not looked up by name, so the local pointer must outlive
  // the shot.
  auto popup = MakeView<EquipForgeCuiXingOpenView>();
  ExpectWindowScreenshot(*popup, std::nullopt, "equip_cuixing_open");
}

TEST_F(CuiXingShotTest, ElementTab) {
  ExpectWindowScreenshot(ViewName::Equipment, TabIndex::equip_element_extraction, "equip_element_extraction");
}

}  // namespace
