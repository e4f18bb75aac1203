#pragma once
// Worn and bag items for the star and element pages, on the shipped star tables: every ordinary
// step s costs 1000 x s bound coins (refund from step 4), its chance is 100 - 8 (s - 1) and the
// certain quench 50 x s diamonds; recovering position p costs 100 x p diamonds; moving l stars
// costs 5000 x l bound coins (8000 x l from a super-soul item). Items 1711 (weapon, tier 20),
// 1712 (helmet, tier 20), 1713 (ring, tier 5), 1715 (weapon, tier 10) and 1714 (super-soul
// type 95) have a star cap of 10 and a minimum circle of 0; 1010 (weapon, tier 10) has no circle
// condition.
#include <cstdint>

#include "bag.pb.h"
#include "equip.pb.h"
#include "forge_fixture.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip_forge/equip_forge_view.h"
#include "support/offered_windows.h"

struct StarItem {
  int item_id = 0;
  std::uint32_t code = 0;
  int stars = 0;
  int lost = 0;
  int smith_count = 0;
  std::uint32_t element1 = 0, element2 = 0, element3 = 0;
  std::uint32_t jipin1 = 0;
  int quench = 0;
};

// An attribute word: type, then the value in the high half.
constexpr std::uint32_t Packed(int type, int value) {
  return static_cast<std::uint32_t>(type) | (static_cast<std::uint32_t>(value) << 16);
}

class CuiXingTest : public ForgeTest {
 protected:
  void SetUp() override {
    ForgeTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
  }
  static ItemRecord Record(const StarItem& s) {
    ItemRecord r;
    r.mutable_series()->set_date(5);
    r.mutable_series()->set_code(s.code);
    r.set_item_id(s.item_id);
    r.set_num(1);
    r.set_strengthen_level(s.stars);
    r.set_strengthen_loss_star_level(s.lost);
    r.set_smith_count(s.smith_count);
    r.set_element_attribute1(s.element1);
    r.set_element_attribute2(s.element2);
    r.set_element_attribute3(s.element3);
    r.set_jipin_attribute1(s.jipin1);
    r.set_quench_element_lv(s.quench);
    return r;
  }
  void WearStar(int slot, const StarItem& s) {
    SCOneEquip msg;
    *msg.mutable_equip() = Record(s);
    msg.mutable_equip()->set_deport_id(slot);
    Push(msg, 2);
  }
  void BagStar(const StarItem& s) {
    SCAddOneItemToBag msg;
    *msg.mutable_equip() = Record(s);
    Push(msg, 2);
  }
  void DropFromBag(std::uint32_t code) {
    SCDeleteOneItem msg;
    msg.mutable_series()->set_date(5);
    msg.mutable_series()->set_code(code);
    Push(msg, 2);
  }
  // Steps until the tab's layout is built and flushed (a loaded machine may take more frames).
  EquipForgeView* OpenTab(int tab) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, tab));
    EquipForgeView* v = nullptr;
    for (int i = 0; i < 120 && !(v && v->IsLoadedIndex(tab) && v->IsLoaded()); ++i) {
      h.Step();
      v = h.Window<EquipForgeView>(ViewName::Equipment);
    }
    h.Step(3);
    return v;
  }
};
