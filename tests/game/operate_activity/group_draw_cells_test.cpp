// The draw and group-purchase rows and the invite pop-up: record lines and their name colours,
// pool rows, group orders with their slots and discounts, the friends of the pop-up, and the
// purchase tiers.
#include <gtest/gtest.h>

#include <climits>

#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/friend_pin_dan_view.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/operate_activity_views.h"
#include "game/role/role_data.h"
#include "game/society/society_data.h"
#include "operate_activity_fixture.h"
#include "runtime/format_text.h"
#include "support/floated_texts.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Hosts single rows straight under the UI root instead of opening their windows, so a case feeds
// one cell through SetData, calls its click handlers and reads the result from its named nodes or
// from the requests gathered by Handles(). The node helpers give a neutral answer for a missing
// node, so a negative check alone does not prove that the node exists.
class GroupDrawCellTest : public OperateActTest {
 protected:
  // Takes the rows off the UI root and empties the friend list while the base fixture is still
  // standing, then hands over to it. Clearing hosted_ drops the references that kept the rows
  // alive after their test body ended.
  void TearDown() override {
    for (auto& c : hosted_) c->RemoveFromParent();
    hosted_.clear();
    if (SocietyData::Instance) SocietyData::Instance->SetFriendList({});
    OperateActTest::TearDown();
  }
  // The index and the parent are set before Build, and SetData is left to the caller once the
  // nodes exist. The index matters to rows that send it: the pool row placed at 3 asks for award
  // 3.
  template <class Cell>
  engine::RefPtr<Cell> Place(engine::RefPtr<Cell> cell, int index = 1) {
    cell->SetIndex(index);
    cell->SetPosition(100, 100);
    XuiBaseView::GetUiRoot()->AddChild(cell, 500);
    hosted_.push_back(cell);
    cell->Build();
    return cell;
  }
  // Null stands for two failures, an absent name and a node of another type, so a caller that
  // follows the pointer without a check relies on the layout having that exact node.
  template <class T>
  static T* Node(const engine::Node& row, const std::string& name) {
    return dynamic_cast<T*>(row.FindDescendantByName(name));
  }
  // A missing label gives a marker text instead of an empty string, so a comparison with the empty
  // string proves that the label exists and is blank.
  static std::string Text(const engine::Node& row, const std::string& name) {
    const auto* t = Node<engine::Text>(row, name);
    return t ? t->GetString() : "<none>";
  }
  // A missing node counts as hidden, so an expectation of false would also pass on a misspelt
  // name; btn_join_1, for one, is therefore checked hidden in one state and shown in another.
  static bool Shown(const engine::Node& row, const std::string& name) {
    const engine::Node* n = row.FindDescendantByName(name);
    return n && n->IsVisible();
  }
  static std::string RichString(const engine::Node& row, const std::string& name) {
    const auto* t = Node<engine::RichText>(row, name);
    std::string s;
    if (t)
      for (const auto& seg : t->GetElements()) s += seg.text;
    return s;
  }
  // One colour per segment, in text order. The list is empty for a missing node or a line without
  // segments, which is why the callers assert on it before taking front().
  static std::vector<engine::Color3B> RichColours(const engine::Node& row, const std::string& name) {
    std::vector<engine::Color3B> out;
    if (const auto* t = Node<engine::RichText>(row, name))
      for (const auto& seg : t->GetElements()) out.push_back(seg.color);
    return out;
  }
  std::string MainName() const { return GameVoManager::Instance->GetMainRoleVo().name; }
  std::int64_t MainId() const { return RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID); }

  // Two gift bags: type 1 at 100 with three discount tiers, type 2 at 200 with one.
  void GroupOrderSchedule() {
    // Each tier takes disCountNum off the price and discount picks the picture. At 100, one member
    // of a finished order gets 100 - 10 = 90 and discount_9, the third tier 100 - 30 = 70 and
    // discount_7.
    nlohmann::json tiers = nlohmann::json::array({{{"discount", 9}, {"disCountNum", 10}},
                                                  {{"discount", 8}, {"disCountNum", 20}},
                                                  {{"discount", 7}, {"disCountNum", 30}}});
    nlohmann::json row = Week(0, 6);
    row["giftBagList"] = {{{"giftBagType", 1},
                           {"giftBagName", "小礼包"},
                           {"giftBagNeedGoldNum", 100},
                           {"precentBack", tiers},
                           {"Awards", {{{"type", 0}, {"id", 1001}, {"count", 1}}}}},
                          {{"giftBagType", 2},
                           {"giftBagName", "大礼包"},
                           {"giftBagNeedGoldNum", 200},
                           {"precentBack", {{{"discount", 0}, {"disCountNum", 5}}}},
                           {"Awards", nlohmann::json::array()}}};
    Schedule(ID::PINGDAN_QIANGGOU, row);
    Load(ID::PINGDAN_QIANGGOU);
  }
  // The last field marks the beginner of the order, who stands outside the numbered slots: in a
  // list of beginner, m0, m1 the label txt_member_1 shows m0.
  static PinDanMember Member(std::int64_t id, std::string name, int beginner = 0) {
    return {id, std::move(name), 1, beginner};
  }

 private:
  std::vector<engine::RefPtr<engine::Node>> hosted_;
};

TEST_F(GroupDrawCellTest, ARecordLineColoursTheOwnNameApartAndEscapesOthers) {
  // A record whose item has no config leaves the line untouched, as a later step here shows, so
  // without item 1001 the colour checks would run on a line that was not filled.
  ASSERT_TRUE(ItemData::Config(1001));
  auto cell = Place(engine::MakeRef<RecordRender>());
  cell->SetData(WinRecord{MainName(), 1001, 2});
  const engine::Color3B own{0xCC, 0xCC, 0xCC};
  const engine::Color3B other{0xFF, 0xFF, 0x00};
  std::vector<engine::Color3B> colours = RichColours(*cell, "rich_record");
  ASSERT_FALSE(colours.empty());
  EXPECT_EQ(colours.front(), own);
  // Another player's name with markup in it shows as the text it is, in yellow.
  const std::string name = "x{wordcolor;ff0000;y}";
  cell->SetData(WinRecord{name, 1001, 2});
  EXPECT_NE(RichString(*cell, "rich_record").find(name), std::string::npos);
  colours = RichColours(*cell, "rich_record");
  ASSERT_FALSE(colours.empty());
  EXPECT_EQ(colours.front(), other);
  // An item without a config leaves the line as it was.
  const std::string before = RichString(*cell, "rich_record");
  cell->SetData(WinRecord{"z", 987654321, 1});
  EXPECT_EQ(RichString(*cell, "rich_record"), before);
  // The treasure bowl's line escapes the same way.
  EXPECT_NE(JvBaoRecordRender::LineText({name, 10, 20}).find(RichTextUtil::Escape(name)), std::string::npos);
}

TEST_F(GroupDrawCellTest, APoolRowShowsItsStateAndFetchesItsOwnIndex) {
  struct Case {
    int state;
    bool stamp;
    bool bright;
  };
  // State 0 shows neither stamp nor lit button, 1 lights the button, and 2 shows the stamp with
  // the button dark.
  for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{2, true, false}}) {
    auto cell = Place(engine::MakeRef<OperateActPrayYBPoolRender>(), 3);
    PrayPoolRow row;
    row.state = c.state;
    row.buy_cnt = 500;
    row.vip_lv = 4;
    row.award = {1001, 1, 0};
    cell->SetData(row);
    EXPECT_EQ(Shown(*cell, "img_fetched"), c.stamp) << c.state;
    auto* btn = Node<engine::Button>(*cell, "btn_fetch");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->IsBright(), c.bright) << c.state;
    EXPECT_NE(Text(*cell, "txt_pray_cnt").find("500"), std::string::npos);
  }
  auto cell = Place(engine::MakeRef<OperateActPrayYBPoolRender>(), 3);
  cell->SetData(PrayPoolRow{});
  cell->OnFetchClicked();
  // One request in total also shows that building and filling the four rows sent nothing. Its
  // award_index of 3 is the index given to Place, since this PrayPoolRow was left at its defaults.
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].act_id(), ID::PRAY_MONEY_TREE);
  EXPECT_EQ(Handles()[0].award_index(), 3);
  EXPECT_EQ(Handles()[0].oper_type(), 2);
}

TEST_F(GroupDrawCellTest, AnOrderRowShowsStartDiscountsAndSlotsByItsMembers) {
  GroupOrderSchedule();
  auto cell = Place(engine::MakeRef<OperActPinDanRender>());
  // No order: the start button, no member panel.
  PinDanOrder none;
  none.gift_type = 1;
  cell->SetData(none);
  EXPECT_TRUE(Shown(*cell, "btn_start"));
  EXPECT_FALSE(Shown(*cell, "layout_members"));
  EXPECT_TRUE(Shown(*cell, "layout_price"));
  // OnStart only brings up the confirmation; the request leaves after OnClickOk. It asks with
  // order id -1, as there is no order yet, and with the gift type as award_index.
  cell->OnStart();
  h.Step(3);
  Alert* alert = ctrl->GetConfirmJoinAlert();
  ASSERT_TRUE(alert);
  alert->OnClickOk();
  h.Step();
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].oper_type(), 1);
  EXPECT_EQ(Handles()[0].dindan_id(), -1);
  EXPECT_EQ(Handles()[0].join_type(), 2);
  EXPECT_EQ(Handles()[0].award_index(), 1);

  // The main role alone as beginner: no discount, an empty refund and three invite buttons.
  PinDanOrder alone;
  alone.gift_type = 1;
  alone.dindan_id = 77;
  alone.info_list = {Member(MainId(), MainName(), 1)};
  alone.beginner = "a{b}";
  alone.is_self_in = true;
  cell->SetData(alone);
  EXPECT_TRUE(Shown(*cell, "img_no_discount"));
  EXPECT_FALSE(Shown(*cell, "layout_discount"));
  EXPECT_FALSE(Shown(*cell, "layout_price"));
  EXPECT_EQ(Text(*cell, "txt_refund"), "");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(Shown(*cell, "btn_invite_" + std::to_string(i))) << i;
    EXPECT_FALSE(Shown(*cell, "btn_join_" + std::to_string(i))) << i;
  }
  EXPECT_NE(RichString(*cell, "rich_beginner").find("a{b}"), std::string::npos) << "escaped, shown as written";

  // Five members against three tiers take the third: 100 - 30.
  PinDanOrder five = alone;
  // Four more members make five against three tiers, so the count is held at the last tier: 100 -
  // 30 = 70. The beginner has list position 0, which puts m0 in slot 1 and m2 in slot 3, leaving
  // no slot for an invite button.
  for (int i = 0; i < 4; ++i) five.info_list.push_back(Member(900 + i, "m" + std::to_string(i)));
  cell->SetData(five);
  EXPECT_TRUE(Shown(*cell, "layout_discount"));
  EXPECT_NE(Text(*cell, "txt_refund").find("70"), std::string::npos);
  EXPECT_EQ(Text(*cell, "txt_member_1"), "m0");
  EXPECT_FALSE(Shown(*cell, "btn_invite_3")) << "every slot taken";

  // Not in the order: the join buttons on the empty slots send operation 3 with the order id.
  PinDanOrder other = alone;
  other.info_list = {Member(5, "boss", 1)};
  other.is_self_in = false;
  cell->SetData(other);
  EXPECT_TRUE(Shown(*cell, "btn_join_1"));
  EXPECT_FALSE(Shown(*cell, "btn_invite_1"));
  cell->OnJoin();
  h.Step(3);
  ctrl->GetConfirmJoinAlert()->OnClickOk();
  h.Step();
  ASSERT_EQ(Handles().size(), 2u);
  EXPECT_EQ(Handles()[1].oper_type(), 3);
  EXPECT_EQ(Handles()[1].dindan_id(), 77);

  // A gift type without a gift record shows no buttons, and the join does nothing.
  ctrl->GetConfirmJoinAlert()->Close();
  h.Step();
  PinDanOrder stray = other;
  // The schedule knows gift types 1 and 2 only, so type 9 finds no price, and the row has to blank
  // the names left from the order before.
  stray.gift_type = 9;
  cell->SetData(stray);
  EXPECT_EQ(Text(*cell, "txt_member_1"), "");
  EXPECT_FALSE(Shown(*cell, "layout_members"));
  EXPECT_FALSE(Shown(*cell, "btn_start"));
  cell->OnJoin();
  h.Step(3);
  // The alert is the same object for start and join and was closed above, so if it were open here
  // this OnJoin would have opened it.
  EXPECT_FALSE(ctrl->GetConfirmJoinAlert()->IsOpen()) << "no price to confirm";
}

// A finished order takes its discount tier by its member count, a lone beginner included, and
// shows the common head on its empty slots.
TEST_F(GroupDrawCellTest, AFinishedOrderShowsItsTiersRefundAlsoForOneMember) {
  GroupOrderSchedule();
  auto cell = Place(engine::MakeRef<OperActMyPinDanRender>());
  PinDanOrder done;
  done.gift_type = 1;
  done.dindan_id = 9;
  done.info_list = {Member(MainId(), MainName(), 1)};
  // Unlike the open order's row, where a lone beginner shows no discount and a blank refund, the
  // finished one counts a single member as reaching the first tier: 100 - 10 = 90.
  cell->SetData(done);
  EXPECT_EQ(Text(*cell, "txt_gift_name"), "小礼包");
  EXPECT_TRUE(Shown(*cell, "layout_discount"));
  EXPECT_FALSE(Shown(*cell, "img_no_discount"));
  EXPECT_EQ(Text(*cell, "txt_refund"), FormatText(Language::Text("OperateActivity", "PinDanRefund"), 90));
  EXPECT_EQ(Node<engine::ImageView>(*cell, "img_discount")->GetPath(), ResPath::GetOperateActsRes("discount_9"));
  EXPECT_EQ(Node<engine::ImageView>(*cell, "img_head_1")->GetPath(), ResPath::GetCommon("head_icon_0"));
  EXPECT_EQ(cell->FindDescendantByName("btn_start"), nullptr) << "a finished order has no buttons";
  // Five members against three tiers take the third.
  done.info_list.clear();
  for (int i = 0; i < 5; ++i) done.info_list.push_back(Member(100 + i, "m" + std::to_string(i), i == 0));
  cell->SetData(done);
  EXPECT_EQ(Text(*cell, "txt_refund"), FormatText(Language::Text("OperateActivity", "PinDanRefund"), 70));
  EXPECT_EQ(Node<engine::ImageView>(*cell, "img_discount")->GetPath(), ResPath::GetOperateActsRes("discount_7"));
  EXPECT_EQ(Text(*cell, "txt_member_1"), "m1");
  EXPECT_EQ(Node<engine::ImageView>(*cell, "img_head_1")->GetPath(), ResPath::GetRoleHead("head_icon_1"));
}

TEST_F(GroupDrawCellTest, InvitingWithoutFriendsFloatsAndWithFriendsFillsThePopUp) {
  GroupOrderSchedule();
  auto cell = Place(engine::MakeRef<OperActPinDanRender>());
  PinDanOrder mine;
  mine.gift_type = 1;
  mine.dindan_id = 42;
  mine.info_list = {Member(MainId(), MainName(), 1), Member(2002, "joined")};
  mine.is_self_in = true;
  cell->SetData(mine);
  cell->OnInvite();
  const std::vector<std::string> floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), Language::Text("OperateActivity", "PinDanNoFriend"));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::FriendPinDan));

  // Friend 2002 is also in info_list of the order and therefore reads as joined, without a button;
  // 2003 is not in it and can be invited.
  SocietyData::Instance->SetFriendList({{2002, "joined", 1, 1, 30}, {2003, "free", 0, 2, 40}});
  cell->OnInvite();
  h.Step();
  h.Step();
  auto* view = dynamic_cast<FriendPinDanView*>(ViewManager::Instance->GetView(ViewName::FriendPinDan));
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->IsOpen());
  ASSERT_TRUE(view->GetList());
  ASSERT_EQ(view->GetList()->GetAllItems().size(), 2u);
  BaseRender* joined = view->GetList()->GetAllItems()[0];
  BaseRender* free = view->GetList()->GetAllItems()[1];
  EXPECT_EQ(Text(*joined, "txt_friend_state"), Language::Text("OperateActivity", "PinDanJoined"));
  EXPECT_FALSE(Shown(*joined, "btn_invite"));
  EXPECT_TRUE(Shown(*free, "btn_invite"));
  // Inviting one friend twice sends two requests; the row keeps its button.
  auto* btn = Node<engine::Button>(*free, "btn_invite");
  ASSERT_TRUE(h.Click(btn));
  h.Step();
  ASSERT_TRUE(h.Click(btn));
  h.Step();
  const std::vector<CSOperateActivityReq> sent = Handles();
  // Exactly two requests means that opening and filling the pop-up sent none. Each carries the
  // order id 42 and gift type 1 of the row that opened it, with the friend's id as role_id.
  ASSERT_EQ(sent.size(), 2u);
  for (const CSOperateActivityReq& r : sent) {
    EXPECT_EQ(r.act_id(), ID::PINGDAN_QIANGGOU);
    EXPECT_EQ(r.oper_type(), 2);
    EXPECT_EQ(r.award_index(), 1);
    EXPECT_EQ(r.dindan_id(), 42);
    EXPECT_EQ(r.role_id(), 2003);
    EXPECT_EQ(r.join_type(), 0);
  }
  EXPECT_TRUE(Shown(*free, "btn_invite"));
  // The pop-up is its own small panel with its own close button, no window frame around it.
  ASSERT_EQ(view->config_tab.size(), 1u);
  EXPECT_EQ(view->config_tab[0].table, "operate_activity_ui_cfg");
  EXPECT_EQ(view->config_tab[0].index, 31);
  EXPECT_EQ(view->GetNode("winBg"), nullptr);
  ASSERT_TRUE(h.Click(view->GetNode("btn_close_window")));
  h.Step(2);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(GroupDrawCellTest, ASuperTierFillsByServerPurchasesAndClaimsOnlyWhenReady) {
  struct Case {
    std::int64_t bought, need;
    int percent;
  };
  // The percentage is rounded down and held within 0 and 100, and a need of 0 or less counts as
  // full. LLONG_MAX - 1 of LLONG_MAX has to give 99: multiplying by 100 first would overflow, and
  // a division in doubles would round up to 100.
  for (const Case& c : {Case{250, 100, 100}, Case{33, 100, 33}, Case{0, 100, 0}, Case{5, 0, 100}, Case{5, -3, 100},
                        Case{LLONG_MAX - 1, LLONG_MAX, 99}, Case{LLONG_MIN, 100, 0}})
    EXPECT_EQ(SuperGroupPurchaseAwardRender::FillPercent(c.bought, c.need), c.percent) << c.bought << "/" << c.need;

  auto cell = Place(engine::MakeRef<SuperGroupPurchaseAwardRender>(), 2);
  GroupPurchaseTier t;
  t.state = 1;
  t.buyCnt = 100;
  t.idx = 2;
  cell->SetData(t);
  ASSERT_TRUE(cell->GetEffect());
  EXPECT_TRUE(cell->GetEffect()->IsVisible());
  cell->OnColumnClick();
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].act_id(), ID::SUPER_GROUP_PURCHASE);
  EXPECT_EQ(Handles()[0].award_index(), 2);
  EXPECT_EQ(Handles()[0].oper_type(), 2);
  t.state = 2;
  cell->SetData(t);
  EXPECT_TRUE(Shown(*cell, "img_claimed"));
  EXPECT_FALSE(cell->GetEffect()->IsVisible());
  cell->OnColumnClick();
  EXPECT_EQ(Handles().size(), 1u) << "a claimed tier previews instead";
}

TEST_F(GroupDrawCellTest, PurchaseRowsRefuseWhatIsUsedUpAndNeverShowANegativeNeed) {
  auto item = Place(engine::MakeRef<SuperGroupChosenItem>());
  GroupPurchaseItem it;
  it.item_id = 1001;
  it.num = 1;
  it.idx = 4;
  it.rest_buy_time = 0;
  item->SetData(it);
  EXPECT_FALSE(Node<engine::Button>(*item, "btn_buy")->IsEnabled());
  it.rest_buy_time = 2;
  item->SetData(it);
  EXPECT_TRUE(Node<engine::Button>(*item, "btn_buy")->IsEnabled());
  // The row sits at the default index 1 while the item has idx 4, so the request proves that the
  // item's own idx is sent. Operation 1 buys here, where 2 claimed a tier.
  item->OnBuy();
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].award_index(), 4);
  EXPECT_EQ(Handles()[0].oper_type(), 1);

  // A tier not reached whose count the server has already passed shows entry 6.
  nlohmann::json row = OpenDay(1, 9);
  row["itemList"] = {{{"id", 1001}, {"count", 1}, {"buyLimit", 3}, {"nowPrice", 10}, {"oldPrice", 20}}};
  row["Rewards"] = {{{"buyCount", 50}, {"Awards", nlohmann::json::array()}}};
  Schedule(ID::GROUP_PURCHASE, row);
  Load(ID::GROUP_PURCHASE);
  OperateActData d;
  d.set_act_id(ID::GROUP_PURCHASE);
  d.mutable_group_purchase()->set_all_server_buy_time(80);
  d.mutable_group_purchase()->set_item_idx(1);
  PushData(d);
  auto tier = Place(engine::MakeRef<GroupPurchaseAwardRender>());
  // The server count is 80 and this tier needs 50, so the difference would be -30; the row shows a
  // fixed text instead. The next tier needs 100 and shows 100 - 80 = 20.
  tier->SetData(GroupPurchaseTier{0, 50, 1, {}});
  EXPECT_TRUE(Shown(*tier, "layout_need"));
  EXPECT_EQ(Text(*tier, "txt_need"), *Language::Get("OperateActivity", "GroupPurchaseTexts", 6));
  tier->SetData(GroupPurchaseTier{0, 100, 1, {}});
  EXPECT_EQ(Text(*tier, "txt_need"), FormatText(*Language::Get("OperateActivity", "GroupPurchaseTexts", 2), 20));
  tier->SetData(GroupPurchaseTier{1, 100, 1, {}});
  EXPECT_TRUE(Shown(*tier, "btn_claim"));
  EXPECT_FALSE(Shown(*tier, "layout_need"));
}

TEST_F(GroupDrawCellTest, NumbersInTextsKeepFourteenDigitsAndNoTrailingZeros) {
  EXPECT_EQ(NumText(0.05 * 100), "5");
  EXPECT_EQ(NumText(22.5), "22.5");
  // A third has no end in decimals, so it is cut to fourteen digits, while 5 and 22.5 end early
  // and get no padding zeros. NaN reads as 0, so a failed calculation does not show up as nan.
  EXPECT_EQ(NumText(1.0 / 3), "0.33333333333333");
  EXPECT_EQ(NumText(std::nan("")), "0");
}

}  // namespace
