// Screenshots of the item shortage tip, the item tip and the trial-equipment tip.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "game/bag/item_data.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/tips/item_expriece_tip.h"
#include "game/tips/item_tip.h"
#include "game/tips/tips_ctrl.h"
#include "support/sdl/window_screenshot.h"

namespace {

class TipsScreenshotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    SCRoleBagItemList list;
    ItemRecord* r = list.add_item_list();
    r->mutable_series()->set_date(9);
    r->mutable_series()->set_code(1);
    r->set_item_id(1041);
    r->set_num(1);
    h.Push(list);
    h.Step(2);
  }
};

TEST_F(TipsScreenshotTest, ItemShortage) {
  SCItemsShortage msg;
  msg.mutable_notice()->set_item_id(2001);
  msg.mutable_notice()->set_consume_num(3);
  h.Push(msg);
  h.Step(2);
  ExpectWindowScreenshot(ViewName::ShortageItem, std::nullopt, "item_shortage_tip");
}

TEST_F(TipsScreenshotTest, ItemTip) {
  TipsCtrl::Instance->OpenItem(*ItemData::Instance->GetOneItem(1041), EquipTip::FROM_BAG);
  ExpectWindowScreenshot(*TipsCtrl::Instance->GetItemTip(), std::nullopt, "item_tip");
}

TEST_F(TipsScreenshotTest, TrialEquipmentTip) {
  ExpectWindowScreenshot(ViewName::ItemExprieceTip, std::nullopt, "trial_equipment_tip");
}

}  // namespace
