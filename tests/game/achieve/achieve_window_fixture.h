#pragma once
// The achievement window's tests: every window offered, the cross-server flag put back, and the
// worn medal and role values they set up.
#include <cstdint>

#include "game/common/item_series.h"
#include "game/equip/equip_data.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

class AchieveWindowTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  void TearDown() override {
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  // The medal (an item of the decoration slot) worn at a compose level.
  void Wear(int level, int item = 601) {
    ItemDataWrapper worn;
    worn.item_id = item;
    worn.num = 1;
    worn.deport_id = EquipIndex::Decoration;
    worn.compose_level = level;
    worn.series = ItemSeries(3, 77);
    EquipData::Instance->SetDataList({worn});
    h.Step(2);
  }
  void Role(int key, std::int64_t v) {
    RoleData::Instance->SetAttr(key, v);
    h.Step(2);
  }
};
