// The god-equipment window's three tabs and its suit tip, and the recycle window's four-symbol
// and targets tabs, with the pieces and materials the road's role would hold.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "common_target.pb.h"
#include "equip.pb.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/setting/setting_ctrl.h"
#include "item.pb.h"
#include "setting.pb.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots the god-equipment tabs, the suit tip and two recycle tabs over one shared role state. Rec
// builds the item records, and SetUp pushes worn pieces, bag, settings and target progress as
// server messages, then steps three times so that they are in place before a test opens its
// window. Most tests differ only in the view and tab they ask for.
ItemRecord Rec(int item_id, std::uint32_t code, int slot = 0) {
  ItemRecord r;
  // Every record shares the date 38, so only the code tells two series apart: callers pass 1 and 2
  // for worn pieces and 11 to 14 for the bag.
  r.mutable_series()->set_date(38);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(1);
  r.set_deport_id(slot);
  return r;
}

}  // namespace

class GodEquipShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    SCEquipList worn;
    *worn.add_equip_list() = Rec(1621, 1, 38);
    *worn.add_equip_list() = Rec(1631, 2, 39);
    h.Push(worn);
    SCRoleBagItemList bag;
    *bag.add_item_list() = Rec(2080, 11);
    *bag.add_item_list() = Rec(701, 12);
    *bag.add_item_list() = Rec(702, 13);
    *bag.add_item_list() = Rec(1631, 14);
    h.Push(bag);
    SCSystemSettings settings;
    SCSystemSettings::Entry* entry = settings.add_entries();
    entry->set_index(1);
    entry->set_value(0);
    h.Push(settings);
    SCCommonTargetInfo targets;
    TargetGroup* g = targets.add_dataarr();
    g->set_funid(1);
    for (int i = 1; i <= 3; ++i) {
      TargetRecord* r = g->add_records();
      r->set_funid(1);
      r->set_targetid(1);
      r->set_index(i);
      // Progress rises 25, 50, 75 over indexes 1 to 3, and only index 3 gets state 1, so the tab
      // has targets in both states.
      r->set_num(i * 25);
      r->set_state(i == 3 ? 1 : 0);
    }
    h.Push(targets);
    h.Step(3);
  }
};

TEST_F(GodEquipShotTest, ExchangeTab) {
  ExpectWindowScreenshot(ViewName::EquipGodView, TabIndex::equip_god_exchange, "god_equip_exchange");
}

TEST_F(GodEquipShotTest, UpgradeTab) {
  ExpectWindowScreenshot(ViewName::EquipGodView, TabIndex::equip_god_uplv, "god_equip_uplv");
}

TEST_F(GodEquipShotTest, DecomposeTab) {
  ExpectWindowScreenshot(ViewName::EquipGodView, TabIndex::equip_god_decompose, "god_equip_decompose");
}

TEST_F(GodEquipShotTest, SuitTip) { ExpectWindowScreenshot(ViewName::SuitTip, 0, "god_equip_suit_tip"); }

TEST_F(GodEquipShotTest, FourSymbolRecycleTab) {
  SettingCtrl::Instance->SetSiXiangRecycle(1, true);
  ExpectWindowScreenshot(ViewName::Recycle, TabIndex::sxrecycle_infopage, "recycle_sixiang");
}

TEST_F(GodEquipShotTest, TargetsTab) {
  ExpectWindowScreenshot(ViewName::Recycle, TabIndex::juxintai_page, "recycle_targets_tab");
}
