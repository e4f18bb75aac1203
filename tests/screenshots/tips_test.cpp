// Screenshots of the item shortage tip, the item tip, the trial-equipment tip, the way tips of
// equipment and god pots, the magic-cave offer, the offline reward, the experience tip of a
// full ball and the rename window.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/common/view_manager.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/other/change_name_view.h"
#include "game/tips/exp_item_tip.h"
#include "game/tips/shortage_tips_views.h"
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

// Nothing in the game calls the equipment way tip; the bag controller's call opens it.
TEST_F(TipsScreenshotTest, EquipmentWayTip) {
  BagCtrl::Instance->OpenEquipShortageWayTip(1041);
  auto* tip = h.Window<EquipShortageTipsView>(ViewName::EqpShortageWayTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  ExpectWindowScreenshot(*tip, std::nullopt, "equipment_way_tip");
}

// What a god pot of level 0 asks for when its level-up cell is pressed without the items.
TEST_F(TipsScreenshotTest, GodPotWayTip) {
  BagCtrl::Instance->OpenGodPotWayTip(
      {{"str", "缺少血符精华20"}, {"consumes", nlohmann::json::array({{{"type", 0}, {"item_id", 2001}}})}});
  auto* tip = h.Window<GodPotShortageTipsView>(ViewName::GodPotShortageWayTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  ExpectWindowScreenshot(*tip, std::nullopt, "god_pot_way_tip");
}

TEST_F(TipsScreenshotTest, MagicCaveOffer) {
  SCMagicCaveBuyData offer;
  offer.set_item_id(2005);
  offer.set_item_count(3);
  auto* c = offer.add_consumables_data();
  c->set_type(3);
  c->set_count(50000);
  h.Push(offer);
  h.Step(2);
  auto* tip = h.Window<ItemMagicCaveTipsView>(ViewName::MagicCaveItem);
  ASSERT_TRUE(tip && tip->IsOpen());
  ExpectWindowScreenshot(*tip, std::nullopt, "magic_cave_offer");
}

// No feature opens the offline reward tip; its opener would flush it with "success".
TEST_F(TipsScreenshotTest, OfflineRewardTip) {
  ViewManager::Instance->Open(ViewName::OfflineItem);
  ViewManager::Instance->FlushView(
      ViewName::OfflineItem, 0, "success",
      {{"num", 2}, {"index", 3}, {"yb", 500}, {"data", {{"name", "经验"}, {"item_id", 2001}, {"num", 1}}}});
  auto* tip = h.Window<ItemOfflineReawrdTipsView>(ViewName::OfflineItem);
  ASSERT_TRUE(tip && tip->IsOpen());
  ExpectWindowScreenshot(*tip, std::nullopt, "offline_reward_tip");
}

// A full experience ball raises the HUD's tip; its tap opens the bag and the experience tip.
TEST_F(TipsScreenshotTest, FullExperienceBall) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  SCAddOneItemToBag add;
  ItemRecord* r = add.mutable_equip();
  r->mutable_series()->set_date(9);
  r->mutable_series()->set_code(2);
  r->set_item_id(2301);
  r->set_num(1);
  r->set_durability(100000);
  r->set_durability_max(100000);
  h.Push(add);
  h.Step(2);
  MainUiIcon* icon = MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::EXPBALL);
  ASSERT_NE(icon, nullptr);
  MainuiCtrl::Instance->GetView()->GetChat()->ClickTipIconHandler(icon);
  h.Step(2);
  auto* tip = h.Window<ExpItemTip>(ViewName::ExpItemTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  ExpectWindowScreenshot(*tip, std::nullopt, "full_experience_ball_tip");
}

// The rename window has no opener in the game.
TEST_F(TipsScreenshotTest, RenameWindow) {
  ExpectWindowScreenshot(ViewName::ChangeNameWnd, std::nullopt, "rename_window");
}

}  // namespace
