// Screenshots of the quick-use card and the boss-coin card (the quick-equip card and the movie
// guide are shot by their walks).
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "game/common/obj_attr.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_item_view.h"
#include "game/guide/key_mo_hun_mi_bao_view.h"
#include "game/role/role_data.h"
#include "support/sdl/window_screenshot.h"

namespace {

class KeyCardScreenshotTest : public WindowScreenshotTest {};

TEST_F(KeyCardScreenshotTest, KeyItem) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  SCAddOneItemToBag added;
  ItemRecord* r = added.mutable_equip();
  r->mutable_series()->set_date(9);
  r->mutable_series()->set_code(1);
  r->set_item_id(2002);
  r->set_num(3);
  h.Push(added);
  h.Step(2);
  ASSERT_TRUE(GuideCtrl::Instance->GetKeyItemView()->IsOpen());
  ExpectWindowScreenshot(*GuideCtrl::Instance->GetKeyItemView(), std::nullopt, "key_item");
}

TEST_F(KeyCardScreenshotTest, KeyMoHunMiBao) {
  MoHunMiBaoGood good;
  good.cfg.addItem = {1001, 1, 1};
  GuideCtrl::Instance->OpenKeyMoHunMiBaoItemView(good, 1);
  ExpectWindowScreenshot(*GuideCtrl::Instance->GetKeyMoHunMiBaoView(), std::nullopt, "key_mo_hun_mi_bao");
}

}  // namespace
