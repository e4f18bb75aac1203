// The stone-tomb settlement and sweep confirmation on the shipped table: the claim rows' pay,
// prices and buttons, and the sweep's experience, rate and price lines.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "fuben.pb.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/common/client_common_button_dic.h"
#include "game/fuben/fuben_view/smsz_panel_view.h"
#include "game/fuben/fuben_view/smsz_views.h"
#include "game/privilege/privilege_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "other.pb.h"
#include "runtime/format_text.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

// The settlement tests feed a summary from the server and read the claim rows, while the sweep
// tests let the server open the sweep window or call the rate lookup directly. Both rest on the
// shipped table, so the expected numbers change with it. The helpers below find a row by its
// position and tolerate a missing view, row or node.
class SmszTest : public InGameTest {
 protected:
  // Pushes a settlement summary with the gained and the lost experience and returns the view after
  // four frames. The monster counts are fixed because the tests vary just the experience.
  FubenRewardView* Settle(std::int64_t gained, std::int64_t lost) {
    SCOpenRewardView m;
    m.set_monster_num(40);
    m.set_had_exp(gained);
    m.set_drop_monster(5);
    m.set_drop_exp(lost);
    h.Push(m);
    h.Step(4);
    return FubenCtrl::Instance->GetRewardView();
  }
  // Positions count from 1, as in the claim request, while the grid counts from 0: position 4 is
  // cell 3. The result is null if the view, its grid or a cell of the right type is missing.
  static RewardItemRender* Row(FubenRewardView* v, int pos) {
    return v && v->GetGrid() ? dynamic_cast<RewardItemRender*>(v->GetGrid()->GetCell(pos - 1)) : nullptr;
  }
  static std::string Text(RewardItemRender* r, std::string_view name) {
    auto* t = r ? dynamic_cast<engine::Text*>(r->Find(name)) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  // Tells whether the row's claim button accepts a press. A missing row or button reads as
  // disabled.
  static bool Enabled(RewardItemRender* r) {
    auto* b = r ? dynamic_cast<engine::Widget*>(r->Find("btn_claim")) : nullptr;
    return b && b->IsEnabled();
  }
};

TEST_F(SmszTest, ClaimRowsPayByRateAndTheLaterRowsPayBackTheLoss) {
  FubenRewardView* v = Settle(1234567, 100000);
  ASSERT_TRUE(v && v->IsOpen() && v->GetGrid());
  EXPECT_EQ(v->GetNode<engine::Text>("lbl_get_exp")->GetString(), "1234567");
  EXPECT_EQ(v->GetNode<engine::Text>("lbl_kill_mons")->GetString(), "40");
  const std::string fmt = Language::Text("Fuben", "Exp_Count");
  // Row 4 pays double the gained experience in units of ten thousand, rounded down: 1234567 times
  // 2 is 2469134, which gives 246.
  EXPECT_EQ(Text(Row(v, 4), "lbl_exp_val"), FormatText(fmt, 246));
  // Row 5 adds the lost 100000 before doubling: 1334567 times 2 is 2669134, which gives 266.
  EXPECT_EQ(Text(Row(v, 5), "lbl_exp_val"), FormatText(fmt, 266));
  EXPECT_EQ(Text(Row(v, 1), "lbl_cost"), Language::Text("Fuben", "Free"));
  EXPECT_EQ(Text(Row(v, 1), "txt_vip_level"), "") << "VIP 0 names no level";
  EXPECT_EQ(Text(Row(v, 2), "txt_vip_level"), FormatText(Language::Text("Fuben", "Desc_1"), 1));
  for (int pos = 1; pos <= FubenRewardView::kRows; ++pos) EXPECT_TRUE(Enabled(Row(v, pos))) << pos;
  // The button is reached through the row's own name, because each row holds a button called
  // btn_claim. The position sent counts from 1, like the row's name.
  ASSERT_TRUE(h.Click("smsz_reward_row_4/btn_claim"));
  ASSERT_EQ(h.Sent<CSGetFubenReward>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGetFubenReward>()[0].reward_pos(), 4);
}

TEST_F(SmszTest, WithoutExperienceOnlyFreeRowsClaimButEveryItemCellStillSends) {
  FubenRewardView* v = Settle(0, 0);
  ASSERT_TRUE(v);
  EXPECT_TRUE(Enabled(Row(v, 1)));
  // With nothing gained, the rows past the first have their buttons disabled.
  for (int pos = 2; pos <= FubenRewardView::kRows; ++pos) EXPECT_FALSE(Enabled(Row(v, pos))) << pos;
  // The item cell is a second way to claim, and it does not follow the button's state: a press on
  // it sends the row's position even where the button is disabled.
  for (int pos = 1; pos <= FubenRewardView::kRows; ++pos) ASSERT_TRUE(h.Click(Row(v, pos)->GetItemCell())) << pos;
  const auto sent = h.Sent<CSGetFubenReward>();
  ASSERT_EQ(sent.size(), 6u);
  for (int pos = 1; pos <= 6; ++pos) EXPECT_EQ(sent[static_cast<std::size_t>(pos - 1)].reward_pos(), pos);
  // The settlement closes with the scene change.
  ViewManager::Instance->Close(ViewName::RewardGet);
  h.Step();
}

// Calls the calculation directly with extreme values. Signed overflow is undefined in C++, so sums
// and products have to stop at the limits, and the sign of the result shows that they did not
// wrap.
TEST_F(SmszTest, HostileSummariesSaturate) {
  // Row 5 adds gained and lost, so two maxima overflow in the sum already, before the rate of 3 is
  // applied.
  EXPECT_GT(SmszClaimExp(5, INT64_MAX, INT64_MAX, 3), 0);
  // Row 4 with the smallest value overflows in the product and must stay negative.
  EXPECT_LT(SmszClaimExp(4, INT64_MIN, 0, 3), 0);
  // The ordinary case gives the same 246 as the row drawn from the table, so the limits do not
  // disturb normal amounts.
  EXPECT_EQ(SmszClaimExp(4, 1234567, 100000, 2), 246);
}

TEST_F(SmszTest, TheServerOpensTheSweepWithItsExperienceAndItPricesByVip) {
  // The grade is set before the window opens, so the first drawing already uses it for the rate
  // and the price.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 7);
  SCOpenView open;
  // The view type selects the sweep window, and the experience travels as text in the message's
  // parameter, which the window has to parse.
  open.set_view_type(607);
  open.set_param_str("1234567");
  h.Push(open);
  h.Step(3);
  auto* v = h.Window<FuBenShiMuSaoZhuSdView>(ViewName::SmszSdView);
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(v->GetNode<engine::Text>("txt_exp_max")->GetString(),
            FormatText(Language::Text("Fuben", "SmSzCanGetRewardExp"), RoleData::ToStringByNumber(1234567)));
  // The rate lookup finds no row for this grade, and the line then shows 1 instead of staying
  // empty.
  EXPECT_EQ(v->GetNode<engine::Text>("txt_exp_rade")->GetString(),
            FormatText(Language::Text("Fuben", "SmSzCanGetRewardLevel"), 1))
      << "no rate row for VIP 7";
  const std::string price = v->GetNode<engine::Text>("txt_sd_desc")->GetString();
  EXPECT_NE(price.find("40"), std::string::npos) << "VIP 7 pays the VIP 4 row: " << price;
  // A parameter that is no number leaves the line.
  open.set_param_str("abc");
  h.Push(open);
  h.Step(2);
  EXPECT_EQ(v->GetNode<engine::Text>("txt_exp_max")->GetString(),
            FormatText(Language::Text("Fuben", "SmSzCanGetRewardExp"), RoleData::ToStringByNumber(1234567)));
  ASSERT_TRUE(h.Click("btn_sd"));
  ASSERT_EQ(h.Sent<CSReqSaoDangSmSz>().size(), 1u);
  EXPECT_EQ(h.Sent<CSReqSaoDangSmSz>()[0].oprate_type(), 1);
  EXPECT_TRUE(v->IsOpen()) << "stays open after the request";
  ASSERT_TRUE(h.Click("btn_cancel"));
  h.Step();
  EXPECT_FALSE(v->IsOpen());
}

// The rate lookup uses the VIP grade and the highest held privilege together. It returns an empty
// optional when no row matches, so callers have to choose their own fallback.
TEST_F(SmszTest, TheRateFollowsTheVipRowOfTheHighestHeldPrivilege) {
  ASSERT_TRUE(PrivilegeData::Instance);
  EXPECT_EQ(FubenData::GetExpRade(2), 2) << "no privilege: the row of privilege 0";
  EXPECT_EQ(FubenData::GetExpRade(9), std::nullopt) << "no row for VIP 9";
  // The shipped table has a row for privilege 0 only: a higher one held finds no row.
  PrivilegeData::Instance->SetHeldPrivileges({0, 2});
  // With privileges 0 and 2 held, the highest is 2 and decides alone. The lookup does not fall
  // back to the row of privilege 0, which would have given 2 for this grade.
  EXPECT_EQ(FubenData::GetExpRade(2), std::nullopt);
  PrivilegeData::Instance->SetHeldPrivileges({});
}

// These tests enter a scene as the server would order it and check the panel that comes with it.
// The dungeon type in the message, not a direct call, is what opens the panel.
class SmszPanelTest : public InGameTest {
 protected:
  // Pushes a scene entry with a fixed position and runs ten frames, so the scene change and what
  // it opens are done before the test reads the panel.
  void Enter(int scene_id, int fuben_type) {
    SCEnterScene enter;
    enter.set_scene_id(scene_id);
    enter.set_pos_x(20);
    enter.set_pos_y(12);
    enter.set_fuben_type(fuben_type);
    h.Push(enter);
    h.Step(10);
  }
};

TEST_F(SmszPanelTest, TheTombSceneOpensThePanelWithHelpersPlacementAndItsOwnRequests) {
  EXPECT_EQ(FubenCtrl::Instance->GetShiMuSaoZhuView(), nullptr) << "made on first use";
  Enter(9, 6);
  FuBenShiMuSaoZhuView* v = FubenCtrl::Instance->GetShiMuSaoZhuView();
  ASSERT_TRUE(v && v->IsOpen() && v->IsLoaded());
  // The two helper types get different free counts, 2 and 1, so swapped bars would be noticed.
  SCRemainItems items;
  items.set_item_type1_num(2);
  items.set_item_type2_num(1);
  h.Push(items);
  h.Step(2);
  ASSERT_TRUE(v->GetFreeBar(1) && v->GetFreeBar(2));
  EXPECT_EQ(v->GetFreeBar(1)->GetNumber(), 2);
  EXPECT_EQ(v->GetFreeBar(2)->GetNumber(), 1);
  EXPECT_EQ(v->GetNode<engine::Text>("txt_name_1")->GetString(), "石墓守卫");
  EXPECT_EQ(v->GetNode<engine::Button>("btn_buy_1")->GetTitleText(),
            FormatText(Language::Text("Fuben", "Buy_Money"), 50));
  EXPECT_EQ(v->GetNode<engine::Button>("btn_buy_2")->GetTitleText(),
            FormatText(Language::Text("Fuben", "Buy_Bind_Gold"), 100));
  engine::Node* key = v->GetNode("btn_key_palce");
  ASSERT_TRUE(key && key->IsVisible());
  EXPECT_TRUE(key->FindDescendantByName("smsz_key_place_effect"));
  // The panel enters its buttons in the shared button dictionary by type. The lookup must give
  // back the very node, since other code finds the button that way.
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::SMSZ_BUILD_TD_BTN), key);
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::SMSZ_FLUSH_MONSTER_BTN), v->GetNode("btn_flush_monster"));

  // Four presses lead to four different requests: the key button places the key, the buy button
  // adds times for helper 1, the picture of helper 2 buys that helper, and the flush button calls
  // the monsters.
  ASSERT_TRUE(h.Click(key));
  ASSERT_TRUE(h.Click(v->GetNode("btn_buy_1")));
  ASSERT_TRUE(h.Click(v->GetNode("img_bg_2")));
  ASSERT_TRUE(h.Click(v->GetNode("btn_flush_monster")));
  EXPECT_EQ(h.Sent<CSKeyPlacement>().size(), 1u);
  ASSERT_EQ(h.Sent<CSAddBuyTimes>().size(), 1u);
  EXPECT_EQ(h.Sent<CSAddBuyTimes>()[0].type(), 1);
  ASSERT_EQ(h.Sent<CSFubenBuyItem>().size(), 1u);
  EXPECT_EQ(h.Sent<CSFubenBuyItem>()[0].buy_type(), 2);
  EXPECT_EQ(h.Sent<CSOpenFlushMonster>().size(), 1u);
  EXPECT_FALSE(v->GetNode<engine::Widget>("btn_flush_monster")->IsEnabled()) << "one press per showing";

  // The panel's own toggle starts auto-fight, and closing the panel leaves it running.
  ASSERT_TRUE(v->GetAutoFightImage());
  ASSERT_TRUE(h.Click(v->GetAutoFightImage()));
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_TRUE(role && role->GetIsAutoFight());
  FubenCtrl::Instance->CloseShiMuSaoZhuView();
  h.Step();
  EXPECT_FALSE(v->IsOpen());
  // Auto-fight belongs to the role and not to the panel, so closing the panel must not reset it.
  EXPECT_TRUE(role->GetIsAutoFight());
  // Scene 1 with dungeon type 0 is no tomb, so entering it must not bring the panel back.
  Enter(1, 0);
  EXPECT_FALSE(v->IsOpen());
}

}  // namespace
