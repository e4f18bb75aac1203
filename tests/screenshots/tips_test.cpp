// Screenshots of the item shortage tip, the item tip, the trial-equipment tip, the way tips of
// equipment and god pots, the magic-cave offer, the offline reward, the experience tip of a
// full ball, the rename window and the special shortage tip of an open-server gift ladder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bag.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/colours.h"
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
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "openserviceacitivity.pb.h"
#include "welfare.pb.h"
#include "support/open_server_page_host.h"
#include "support/scoped_named_table.h"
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
  // The get button fetches the flushed count at the first rate and closes the tip.
  ASSERT_TRUE(h.Click(tip->GetNode("btn_offline_getaward")));
  h.Step();
  const auto sent = h.Sent<CSFetchOfflineAwardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].num(), 2);
  EXPECT_EQ(sent[0].type(), 1);
  EXPECT_FALSE(tip->IsOpen());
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

// A special item whose row names a gift ladder on offer: its shortage opens the special tip on
// the way of that ladder's next bag, the row's texts on it and its button titled after the way.
TEST_F(TipsScreenshotTest, SpecialShortageTip) {
  using nlohmann::json;
  ScopedNamedTable gifts{"OpenServerCfg"};
  ScopedNamedTable special{"SpecialItem_Cfg"};
  auto bag = [](int cost) {
    return json{{"yuanbao", cost},
                {"yuanbao2", cost * 3},
                {"onsale", 0},
                {"sItemName", "bag"},
                {"awards", json::array({{{"type", 0}, {"id", 2001}, {"count", 1}}})}};
  };
  json doc = *OpenServiceAcitivityData::OpenServerCfg();
  doc["gift"] = {{"giftData", json::array({json::array({bag(100), bag(200)}), json::array({bag(680), bag(980)})})}};
  gifts.Set(std::make_shared<const json>(std::move(doc)));
  OpenServiceAcitivityData::Instance->InitGiftData();
  json ways = json::array();
  for (const auto& [btn, name] : {std::pair{"买第一档", "首档礼包"}, {"买第二档", "开服{color;ff0000;豪华}礼包"}})
    ways.push_back({{"btn_name", btn},
                    {"name", name},
                    {"desc", "购买开服礼包，立得大量元宝"},
                    {"fun", {{"name", "OpenServiceAcitivity"}, {"index", 1}, {"def_index", 2}}}});
  special.Set(std::make_shared<const json>(json::array({{{"item", {{"type", 16}, {"id", 0}}}, {"way", ways}}})));

  test_support::PushOpenServerDay(h, 3);
  SCGetOpenServerGift offer;
  OpenServerBuyInfoGroup* g = offer.add_buy_info_group();
  g->set_gift_type(2);
  g->set_index(2);
  h.Push(offer);
  h.Step(2);
  SCItemsShortage msg;
  msg.mutable_notice()->set_item_type(16);
  msg.mutable_notice()->set_consume_num(3);
  h.Push(msg);
  h.Step(2);

  auto* tip = h.Window<ItemSpecialShortageTipsView>(ViewName::ItemSpecialShortageTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ShortageItem));
  ExpectWindowScreenshot(*tip, std::nullopt, "special_shortage_tip");
  auto plain = [tip](const char* node) {
    std::string s;
    if (auto* t = tip->GetNode<engine::RichText>(node))
      for (const auto& seg : t->GetElements()) s += seg.text;
    return s;
  };
  auto* button = tip->GetNode<engine::Button>("btn_check_activity");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsVisible());
  EXPECT_EQ(button->GetTitleText(), "买第二档");
  // The row's colour segment is markup: its text in its colour, no brace left.
  EXPECT_EQ(plain("rich_activity_name"), "开服豪华礼包");
  EXPECT_EQ(plain("rich_content"), "购买开服礼包，立得大量元宝");
  auto* name = tip->GetNode<engine::RichText>("rich_activity_name");
  ASSERT_NE(name, nullptr);
  const engine::Color3B blue{COLOR3B::LIGHT_BLUE.r, COLOR3B::LIGHT_BLUE.g, COLOR3B::LIGHT_BLUE.b};
  bool red = false;
  for (const auto& seg : name->GetElements()) {
    if (seg.text == "豪华") {
      red = seg.color == engine::Color3B{0xff, 0, 0};
    } else if (!seg.text.empty()) {
      EXPECT_EQ(seg.color, blue) << seg.text;
    }
  }
  EXPECT_TRUE(red);

  // The button opens the row's window on its tab, asks it for the ladder's entry, and closes.
  ASSERT_TRUE(h.Click(button));
  XuiBaseView* target = ViewManager::Instance->GetView(ViewName::OpenServiceAcitivity);
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(target->IsOpen());
  const nlohmann::json* pending = target->GetPendingFlush(1);
  ASSERT_NE(pending, nullptr);
  ASSERT_TRUE(pending->contains("SelectData")) << pending->dump();
  EXPECT_EQ((*pending)["SelectData"], (json{{"key", OpenServiceAcitivityData::Instance->GetIndexByType(2)}}));
  EXPECT_FALSE(tip->IsOpen());
}

}  // namespace
