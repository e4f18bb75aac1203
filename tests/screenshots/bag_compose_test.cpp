// The bag's compose tab with a recipe the bag covers, and the worn-equipment picker over two
// worn bracelets.
#include <gtest/gtest.h>

#include "equip.pb.h"
#include "game/bag/bag_view.h"
#include "game/bag/compose/cell/compose_item_cell.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Builds a wire item from an id, a series code, a count and a date, and uses it for both bag stock
// and worn bracelets. The fixture opens the windows, raises the role's circle and level, and
// writes the bag straight into the data singletons. The compose tab is then shot from that state
// alone. The picker test also pushes worn equipment as server messages and hands the picker its
// request.
ItemRecord Record(int id, std::uint32_t code, int num, int date) {
  ItemRecord r;
  r.mutable_series()->set_date(date);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  return r;
}

class BagComposeShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    // 1040 shows from level 80 and circle 2; seven ores cover it twice.
    OtherData::Instance->open_server_day = 10;
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 90);
    ItemData::Instance->SetDataList({ItemData::FromRecord(Record(1501, 1, 7, 7))});
    h.Step(2);
  }
};

TEST_F(BagComposeShotTest, ComposeTab) { ExpectWindowScreenshot(ViewName::Bag, TabIndex::bag_compose, "bag_compose"); }

TEST_F(BagComposeShotTest, WornEquipmentPicker) {
  // Both bracelets share item id 1305, so the slot doubles as the series code: codes 4 and 5 keep
  // the two records distinct.
  for (int slot : {4, 5}) {
    SCOneEquip wear;
    *wear.mutable_equip() = Record(1305, static_cast<std::uint32_t>(slot), 1, 9);
    wear.mutable_equip()->set_deport_id(slot);
    h.Push(wear);
    h.Step(2);
  }
  ComposeRequest req{1, 1, 1, 1309, 1};
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::SelectComposeEqView));
  // The request travels as the "item" parameter of a flush, sent once the window is known to have
  // opened.
  ViewManager::Instance->FlushView(ViewName::SelectComposeEqView, 0, "item", req.ToPickerRecord(1305));
  h.Step(2);
  ExpectWindowScreenshot(ViewName::SelectComposeEqView, 0, "select_compose_eq");
}

}  // namespace
