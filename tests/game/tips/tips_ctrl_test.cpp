// The item tip and its actions, the VIP gate's prompt, and the shortage tips' lines and way
// lists, on the road's role with items put into its bag by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "equip.pb.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/guild/guild_data.h"
#include "game/role/role_data.h"
#include "game/tips/item_tip.h"
#include "game/tips/shortage_tips_views.h"
#include "game/tips/tips_ctrl.h"
#include "support/in_game_test.h"
#include "tips_test_support.h"

namespace {

using tips_test::Plain;
using tips_test::RecordingWindow;

// Builds a bag entry whose serial is date 7 with the given code; the equip test looks for that
// pair in the request.
ItemDataWrapper Item(int item_id, int num, std::uint32_t code, int index) {
  ItemDataWrapper w;
  w.item_id = item_id;
  w.num = num;
  w.index = index;
  w.series = ItemSeries(7, code);
  return w;
}

class TipsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A potion stack of 5, a weapon (needs level 80, circle 2) and a ring.
    ItemData::Instance->SetDataList({Item(2005, 5, 1, 0), Item(1041, 1, 2, 1), Item(410, 1, 3, 2)});
    h.Step();
  }
  TipsCtrl& tips() { return *TipsCtrl::Instance; }
  // Returns a copy. The item must be in the bag, because the lookup's result is dereferenced
  // without a check.
  ItemDataWrapper Held(int item_id) { return *ItemData::Instance->GetOneItem(item_id); }
};

TEST_F(TipsTest, TheTipOffersTheActionsItsSourceAllows) {
  using namespace EquipTip;
  struct Case {
    int item_id;
    int source;
    // Order counts, since the whole vectors are compared.
    std::vector<int> actions;
  } cases[] = {
      {1041, FROM_BAG, {HANDLE_EQUIP}},
      {410, FROM_BAG, {HANDLE_EQUIP}},
      {2005, FROM_BAG, {HANDLE_USE}},
      {2005, FROM_BAG_ON_BAG_STORAGE, {HANDLE_INPUT}},
      {1041, FROM_STORAGE_ON_BAG_STORAGE, {HANDLE_TAKEOUT}},
      {1041, FROM_NORMAL, {}},
      {2005, FROME_BROWSE_ROLE, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> expected = c.actions;
    // An item the way table knows also offers its ways from the bag.
    if (c.source == FROM_BAG && !WayTips::ItemWays(c.item_id).empty()) expected.push_back(HANDLE_GETWAY);
    EXPECT_EQ(TipsCtrl::GetTipActions(Held(c.item_id), c.source), expected) << c.item_id << " from " << c.source;
  }
}

TEST_F(TipsTest, TheItemTipShowsTheItemAndItsUnmetNeeds) {
  // Set before the tip opens: level 50 misses the needed 80 and circle 2 just meets its 2, so one
  // line is red and the other white.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  tips().OpenItem(Held(1041), EquipTip::FROM_BAG);
  h.Step(3);
  ItemTip* tip = h.Window<ItemTip>(ViewName::ItemTip);
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->IsOpen());
  auto* name = tip->GetNode<engine::Text>("txt_item_name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetString(), "天尊法杖");
  auto* level = tip->GetNode<engine::Text>("txt_item_level");
  auto* circle = tip->GetNode<engine::Text>("txt_item_circle");
  ASSERT_TRUE(level && circle);
  EXPECT_EQ(level->GetString(), "需要等级：80");
  EXPECT_EQ(level->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
  EXPECT_EQ(circle->GetTextColor(), (engine::Color3B{COLOR3B::WHITE.r, COLOR3B::WHITE.g, COLOR3B::WHITE.b}));
  EXPECT_FALSE(Plain(tip->GetNode<engine::RichText>("rich_item_attrs")).empty());
  ASSERT_NE(tip->GetCell(), nullptr);
  ASSERT_NE(tip->GetCell()->GetItem(), nullptr);
  EXPECT_EQ(tip->GetCell()->GetItem()->item_id, 1041);
  auto* first = tip->GetNode<engine::Button>("btn_item_action_1");
  auto* third = tip->GetNode<engine::Button>("btn_item_action_3");
  ASSERT_TRUE(first && third);
  EXPECT_TRUE(first->IsVisible());
  EXPECT_EQ(first->GetTitleText(), "装备");
  // From the bag this weapon has one action, or two if it has ways, so a third button has nothing
  // to show.
  EXPECT_FALSE(third->IsVisible());
}

TEST_F(TipsTest, TheEquipButtonPutsTheItemOnAndClosesTheTip) {
  tips().OpenItem(Held(1041), EquipTip::FROM_BAG);
  h.Step(3);
  ASSERT_TRUE(h.Click("btn_item_action_1"));
  h.Step();
  const auto sent = h.Sent<CSTakeOnEquip>();
  ASSERT_EQ(sent.size(), 1u);
  // Date 7 and code 2 are the weapon's serial, which shows that the request names this very item
  // and not just its kind.
  EXPECT_EQ(sent[0].series().date(), 7u);
  EXPECT_EQ(sent[0].series().code(), 2u);
  EXPECT_FALSE(h.Window<ItemTip>(ViewName::ItemTip)->IsOpen());

  // A plain look offers nothing to tap.
  tips().OpenItem(Held(1041), EquipTip::FROM_NORMAL);
  h.Step(3);
  EXPECT_FALSE(h.Window<ItemTip>(ViewName::ItemTip)->GetNode("btn_item_action_1")->IsVisible());
}

TEST_F(TipsTest, TheWayActionListsTheItemsWaysAndCloseGetWayTipClosesOnlyThat) {
  // Ways appear in the same ItemTip window as the item itself; IsWayTip tells the two uses apart.
  tips().ItemHandler(EquipTip::HANDLE_GETWAY, Held(2005), {}, EquipTip::FROM_BAG);
  h.Step(3);
  ItemTip* tip = h.Window<ItemTip>(ViewName::ItemTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  EXPECT_TRUE(tip->IsWayTip());
  ASSERT_NE(tip->GetWayList(), nullptr);
  EXPECT_EQ(tip->GetWayList()->GetCount(), static_cast<int>(WayTips::ItemWays(2005).size()));
  tips().CloseGetWayTipTip();
  EXPECT_FALSE(tip->IsOpen());

  // Opening the item normally must leave the way state, or the close below would shut this tip as
  // well.
  tips().OpenItem(Held(2005), EquipTip::FROM_BAG);
  h.Step(3);
  tips().CloseGetWayTipTip();
  EXPECT_TRUE(tip->IsOpen());
}

TEST_F(TipsTest, TheVipGateAnswersByGradeAndPromptsOnlyWhenAsked) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  VipTipRecord record;
  record.power_name = "回收";
  record.scene_name = "王城";
  record.npc_name = "回收商人";
  int right = 0;
  // Counts runs by reference, so the count can be checked after both buttons have been tried.
  record.r_func = [&right] { ++right; };
  struct Case {
    int level;
    bool show;
    bool answer;
    // With grade 3, levels 3 and 2 pass, and asking for a prompt changes nothing. Level 4 fails
    // and prompts only when show is set. The prompting case stays last because the checks after
    // the loop read and click the alert it leaves open.
    bool prompt;
  } cases[] = {{3, true, true, false}, {2, false, true, false}, {4, false, false, false}, {4, true, false, true}};
  for (const Case& c : cases) {
    // Clears any alert left by the case before, so that IsOpen below speaks for this case alone.
    tips().GetVipAlert()->Close();
    h.Step();
    EXPECT_EQ(tips().HasVipPower(c.level, c.show, record), c.answer) << c.level << c.show;
    h.Step(2);
    EXPECT_EQ(tips().GetVipAlert()->IsOpen(), c.prompt) << c.level << c.show;
  }
  const std::string text = Plain(tips().GetVipAlert()->GetNode<engine::RichText>("rich_alert_content"));
  EXPECT_NE(text.find("VIP4"), std::string::npos) << text;
  EXPECT_NE(text.find("回收商人"), std::string::npos) << text;

  // The left button raises VIP on the privilege tab; the right one runs the record's action.
  ViewPtr<RecordingWindow> vip = MakeView<RecordingWindow>(ViewName::Vip);
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  EXPECT_EQ(vip->opened, std::vector<int>{TabIndex::vip_TeQuan});
  // Prompts afresh for the second button, as the first prompt has been answered.
  tips().HasVipPower(4, true, record);
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_alert_cancel"));
  h.Step(2);
  // Exactly one run: the left button did not call the record's action.
  EXPECT_EQ(right, 1);
}

TEST_F(TipsTest, TheShortageLineShowsTheDifferenceAndGuildCoinsCountTheGuildsFunds) {
  ShortageTipData potion;
  potion.item_id = 2005;
  potion.consume_num = 3;  // 5 held: the line shows the absolute difference
  EXPECT_EQ(ItemShortageTipsView::HeldAmount(potion), 5);
  double size = 0;
  std::string line = ItemShortageTipsView::ShortageLine(potion, &size);
  EXPECT_NE(line.find("等级丹5"), std::string::npos) << line;
  EXPECT_NE(line.find("还差2"), std::string::npos) << line;
  EXPECT_EQ(size, 24);

  // With an attribute amount set, the line also states the points needed.
  potion.attr_num = 12;
  // The size pointer is optional; null is passed when only the text matters.
  EXPECT_NE(ItemShortageTipsView::ShortageLine(potion, nullptr).find("需要12点"), std::string::npos);

  ShortageTipData guild;
  guild.item_type = tagAwardType::qatGuildCoin;
  guild.consume_num = 300;
  GuildInfo info;
  info.guild_bankroll = 120;
  GuildData::Instance->SetGuildInfo(info);
  EXPECT_EQ(ItemShortageTipsView::HeldAmount(guild), 120);
  // 300 needed less the guild's 120 leaves 180, with the role's own money playing no part.
  EXPECT_NE(ItemShortageTipsView::ShortageLine(guild, nullptr).find("还差180"), std::string::npos);

  ShortageTipData unknown;
  unknown.item_id = 99999;
  unknown.consume_num = 1;
  EXPECT_EQ(ItemShortageTipsView::ShortageLine(unknown, nullptr), "");

  ShortageTipData server_text;
  server_text.item_id = 2005;
  server_text.func_desc = "需要{color;ff0000;更多}";
  const std::string desc = ItemShortageTipsView::ShortageLine(server_text, &size);
  // A text from the server replaces the built line and comes in size 20, where the built line
  // above has 24.
  EXPECT_EQ(size, 20);
  // The server's braces stay plain text.
  EXPECT_EQ(desc.rfind("需要\\{color\\;ff0000\\;更多\\}", 0), 0u) << desc;
}

TEST_F(TipsTest, TheGodPotTipListsTheWaysOfEveryMissingThingRepeatsIncluded) {
  GodPotShortageData data;
  data.str = "神壶材料、金币";
  // Each pair is a type and an item id: type 0 takes the item's ways, another type the ways of
  // that award. The potion appears twice on purpose, as repeats are kept and the order is
  // preserved.
  data.consumes = {{0, 2005}, {3, 0}, {0, 2005}};
  std::vector<WayTipRow> expected;
  for (const auto& part : {WayTips::ItemWays(2005), WayTips::AwardWays(3), WayTips::ItemWays(2005)})
    expected.insert(expected.end(), part.begin(), part.end());
  const std::vector<WayTipRow> rows = GodPotShortageTipsView::WaysOf(data);
  // Equal sizes are asserted first, since the loop indexes both lists by the length of one.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].name, expected[i].name) << i;

  auto* tip = h.Window<GodPotShortageTipsView>(ViewName::GodPotShortageWayTip);
  ASSERT_NE(tip, nullptr);
  // Handing over the data is enough to open the tip; there is no separate call to open it.
  tip->SetShortageData(data);
  h.Step(3);
  ASSERT_TRUE(tip->IsOpen());
  EXPECT_EQ(Plain(tip->GetNode<engine::RichText>("rich_godpot_desc")), "神壶材料、金币");
  ASSERT_NE(tip->GetWayList(), nullptr);
  EXPECT_EQ(tip->GetWayList()->GetCount(), static_cast<int>(expected.size()));
  // The tip also closes through a flush under the key "close", without any button.
  tip->Flush(0, "close");
  h.Step();
  EXPECT_FALSE(tip->IsOpen());
}

}  // namespace
