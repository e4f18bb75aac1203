// The recycle window with chosen pieces of the road's bag.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/setting/setting_ctrl.h"
#include "item.pb.h"
#include "setting.pb.h"
#include "support/sdl/window_screenshot.h"

// Pushes a setting and five bag items, then shoots the recycle window on its info tab.
class RecycleShotTest : public WindowScreenshotTest {};

TEST_F(RecycleShotTest, EquipmentRecycleTabWithChosenPieces) {
  SCSystemSettings settings;
  SCSystemSettings::Entry* entry = settings.add_entries();
  entry->set_index(1);
  entry->set_value(0);
  h.Push(settings);
  h.Step(2);
  // Done after the pushed value 0 has been handled, so that the push cannot overwrite it.
  SettingCtrl::Instance->SetEqRecycle(1, true);
  SCRoleBagItemList bag;
  int code = 1;
  for (int item_id : {1001, 1002, 1003, 1016, 1021}) {
    ItemRecord* r = bag.add_item_list();
    r->mutable_series()->set_date(31);
    // The date is the same for all five, so the rising code, 1 to 5, is what keeps their series
    // apart.
    r->mutable_series()->set_code(static_cast<std::uint32_t>(code++));
    r->set_item_id(item_id);
    r->set_num(1);
  }
  h.Push(bag);
  h.Step(3);
  ExpectWindowScreenshot(ViewName::Recycle, TabIndex::recycle_infopage, "recycle");
}
