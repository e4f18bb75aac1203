// The group orders: the current and finished orders from records and results, the two order
// cells' discounts, the page's tabs and requests, and the friends window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_group_order_pages.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/kinds/group_order_kind.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/society/society_data.h"
#include "support/floated_texts.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Gift 1: steps of grade 3 and 0; gift 2: no steps.
constexpr const char* kCfg =
    "{act_name = 'p', end_time = 4102444800, act_desc = 'd', config = {giftBagList = {"
    "{giftBagType = 1, giftBagName = '礼包一', giftBagNeedGoldNum = 600, Awards = {{type = 0, id = 1001, count = 1}},"
    " precentBack = {{discount = 3, disCountNum = 100}, {discount = 0, disCountNum = 250}}},"
    "{giftBagType = 2, giftBagName = '礼包二', giftBagNeedGoldNum = 300, Awards = {{type = 0, id = 1002, count = 1}}}"
    "}}}";

// Each test sends messages in through Data and Result, then reads the kind's records, the drawn
// nodes or the requests that went out. The helpers build those messages, host single cells and
// look nodes up by name.
class BackStageGroupOrdersTest : public BackStageTest {
 protected:
  void SetUp() override {
    BackStageTest::SetUp();
    // The player's own id, which the tests put into member lists to make an order one that the
    // player is in.
    self = RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
  }
  void TearDown() override {
    // Make hangs its cells on the UI root, so they are detached here, before the base fixture
    // takes its own state down.
    for (auto& c : hosted_) c->RemoveFromParent();
    hosted_.clear();
    BackStageTest::TearDown();
  }
  void Open() {
    // The same 8 goes to OpenActs, to Config and to the DEL_ACT entry in the first test; change
    // them together.
    OpenActs({{ID::PINGDAN_QIANGGOU, 8}});
    Config(ID::PINGDAN_QIANGGOU, 8, kCfg);
  }
  static void AddMember(google::protobuf::RepeatedPtrField<BsPinDanMember>* list, std::int64_t id,
                        const std::string& name, int beginner = 0) {
    BsPinDanMember* m = list->Add();
    m->set_role_id(id);
    m->set_player_name(name);
    m->set_sex(1);
    m->set_is_beginner(beginner);
  }
  // Fills map key 1 only, so gift 2 is left without an order. The player comes first as beginner,
  // then ids from 5001: members = 3 gives self, 5001, 5002. A count below 1 still adds the player.
  BsActData Orders(std::int64_t dindan, int members) {
    BsActData d;
    d.set_act_id(ID::PINGDAN_QIANGGOU);
    BsPinDanOrder& o = (*d.mutable_pin_dan()->mutable_cur_din_dan_list())[1];
    o.set_dindan_id(dindan);
    o.set_beginner("<b>开</b>");
    AddMember(o.mutable_info_list(), self, "我", 1);
    for (int i = 1; i < members; ++i) AddMember(o.mutable_info_list(), 5000 + i, "友" + std::to_string(i));
    return d;
  }
  // A result for one gift. With finish 0 it replaces that gift's current order; with 1 it closes
  // the order and moves it to the player's own list. The members keep the given order, and none is
  // marked as beginner.
  BsActResult Answer(int finish, int gift, std::int64_t dindan, const std::vector<std::int64_t>& members) {
    BsActResult r;
    r.set_act_id(ID::PINGDAN_QIANGGOU);
    r.mutable_pin_dan()->set_is_finish(finish);
    r.mutable_pin_dan()->set_gift_type(gift);
    r.mutable_pin_dan()->set_dindan_id(dindan);
    for (std::int64_t id : members) AddMember(r.mutable_pin_dan()->mutable_info_list(), id, "m");
    return r;
  }
  // Gift types start at 1 and the list at 0, so Cur(2) reads element 1. The list is dereferenced
  // unchecked: call this only once a Data message has created it. Read it afresh after each
  // message instead of keeping the reference.
  const BsPinDanOrderRec& Cur(int gift) {
    return (*data->Kind<BsGroupOrderKind>().GetCurPinDanList())[static_cast<std::size_t>(gift - 1)];
  }
  // Shows one cell on its own, without the page or a list. Build comes before SetData so that the
  // nodes are there to be filled. The reference kept in hosted_ lets TearDown detach the cell even
  // after the caller has dropped its own.
  template <class Cell>
  engine::RefPtr<Cell> Make(const BsPinDanOrderRec& o) {
    auto cell = engine::MakeRef<Cell>();
    cell->SetPosition(100, 100);
    XuiBaseView::GetUiRoot()->AddChild(cell.get(), 500);
    cell->Build();
    cell->SetData(o);
    hosted_.push_back(cell);
    return cell;
  }
  // Depth first, starting with the root itself; where a name occurs more than once, the first in
  // child order wins. Null if there is none.
  static engine::Node* Find(engine::Node& root, std::string_view name) {
    if (root.GetName() == name) return &root;
    for (const auto& c : root.GetChildren())
      if (engine::Node* n = Find(*c, name)) return n;
    return nullptr;
  }
  // False for a node that is absent as well as for a hidden one.
  static bool Shown(engine::Node& root, std::string_view name) {
    engine::Node* n = Find(root, name);
    return n && n->IsVisible();
  }
  static std::string TextOf(engine::Node& root, std::string_view name) {
    auto* t = dynamic_cast<engine::Text*>(Find(root, name));
    return t ? t->GetString() : "<none>";
  }
  static std::string ImageOf(engine::Node& root, std::string_view name) {
    auto* i = dynamic_cast<engine::ImageView*>(Find(root, name));
    return i ? i->GetPath() : "<none>";
  }
  // The page over the player's order 77 on gift 1.
  BackStagePinDanQiangGouPage* OpenOrders() {
    Open();
    // The record arrives before the view opens, so the page's first fill already has order 77 to
    // show.
    Data(Orders(77, 1));
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::PINGDAN_QIANGGOU));
    h.Step(5);
    return dynamic_cast<BackStagePinDanQiangGouPage*>(ctrl->GetView()->GetPage(ID::PINGDAN_QIANGGOU));
  }
  // Keeps the action requests and drops data fetches. The tests count on Requests() handing over
  // each request once, so a call here also uses up everything sent so far.
  std::vector<CSBackStageActivityReq> Oprs() {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::BackStageActPindan); }
  std::int64_t self = 0;
  std::vector<engine::RefPtr<BaseRender>> hosted_;
};

TEST_F(BackStageGroupOrdersTest, OrdersFollowTheRecordsAndAFinishMovesTheOrderToThePlayers) {
  Open();
  Result(Answer(0, 1, 5, {self}));
  EXPECT_FALSE(data->Kind<BsGroupOrderKind>().GetCurPinDanList()) << "a result before data is ignored";
  Data(Orders(77, 2));
  ASSERT_TRUE(data->Kind<BsGroupOrderKind>().GetCurPinDanList());
  ASSERT_EQ(data->Kind<BsGroupOrderKind>().GetCurPinDanList()->size(), 2u);
  EXPECT_TRUE(Cur(1).is_self_in);
  EXPECT_EQ(Cur(1).dindan_id, 77);
  EXPECT_EQ(Cur(1).beginner, "<b>开</b>");
  // A gift without an order still has its row, with -1 as the order id; the request that opens an
  // order later sends this same -1.
  EXPECT_EQ(Cur(2).dindan_id, -1);
  EXPECT_FALSE(Cur(2).info_list) << "gift 2 has no order";
  EXPECT_EQ(Dot(), 1) << "gift 2 has no order holding the player";
  // An unknown gift type changes nothing; dindan 0 clears the membership, keeping the gift's row.
  Result(Answer(0, 9, 3, {self}));
  EXPECT_EQ(Cur(1).dindan_id, 77);
  Result(Answer(0, 1, 0, {}));
  EXPECT_FALSE(Cur(1).is_self_in);
  EXPECT_EQ(data->Kind<BsGroupOrderKind>().GetCurPinDanList()->size(), 2u);
  // Joining both: the dot goes.
  Result(Answer(0, 1, 78, {self, 5001}));
  Result(Answer(0, 2, 79, {self}));
  EXPECT_TRUE(Cur(1).is_self_in && Cur(2).is_self_in);
  EXPECT_EQ(Dot(), 0);
  // A finish appends to the player's orders and empties the gift's current order.
  ASSERT_TRUE(data->Kind<BsGroupOrderKind>().GetMyPinDanList());
  // Once data has come the finished list exists and is empty; before data, and after the activity
  // is deleted, it is null.
  EXPECT_TRUE(data->Kind<BsGroupOrderKind>().GetMyPinDanList()->empty());
  Result(Answer(1, 1, 78, {self, 5001, 5002}));
  ASSERT_EQ(data->Kind<BsGroupOrderKind>().GetMyPinDanList()->size(), 1u);
  EXPECT_EQ((*data->Kind<BsGroupOrderKind>().GetMyPinDanList())[0].dindan_id, 78);
  EXPECT_EQ((*data->Kind<BsGroupOrderKind>().GetMyPinDanList())[0].gift_type, 1);
  EXPECT_EQ(Cur(1).dindan_id, -1);
  EXPECT_FALSE(Cur(1).info_list);
  EXPECT_FALSE(Cur(1).is_self_in);
  // The player is still in gift 2's order, but gift 1 is free again, and one such gift is enough
  // to bring the dot back.
  EXPECT_EQ(Dot(), 1);
  // Deleting the activity takes both lists back to null, not merely to empty.
  Entry(OT::DEL_ACT, ID::PINGDAN_QIANGGOU, 8);
  EXPECT_FALSE(data->Kind<BsGroupOrderKind>().GetCurPinDanList());
  EXPECT_FALSE(data->Kind<BsGroupOrderKind>().GetMyPinDanList());
}

TEST_F(BackStageGroupOrdersTest, TheCellsPriceAnOrderByItsMembersStepAndTheOwnCellAlwaysShowsItsGrade) {
  Open();
  Data(Orders(77, 1));
  // The player is always the first member and the others follow from 5001, so n = 2 gives self and
  // 5001.
  auto members = [&](int n) {
    std::vector<BsPinDanMemberRec> list{{self, "我", 1, 1}};
    for (int i = 1; i < n; ++i) list.push_back({5000 + i, "友", 2, 0});
    return list;
  };
  // is_self_in is set apart from the member list. The "not in the order" case passes false
  // although the list holds the player's id, so the cell has to go by the flag.
  auto order = [&](int gift, int n, bool in) {
    BsPinDanOrderRec o;
    o.gift_type = gift;
    o.dindan_id = 77;
    o.info_list = members(n);
    o.is_self_in = in;
    o.beginner = "<i>开</i>";
    return o;
  };
  const std::string grade3 = ResPath::GetOperateActsRes("discount_3");
  const std::string grade0 = ResPath::GetOperateActsRes("discount_0");
  // money is the gift's price less the disCountNum of the step that the member count picks. Gift 1
  // costs 600: two members pick step 2, 600 - 250 = 350, and three members stay on step 2 because
  // there is no third. An empty money means that no discount was written.
  struct Case {
    const char* what;
    int gift, members;
    bool in;
    bool nodiscount, discount;
    std::string image, money;
  };
  const Case cases[] = {
      {"one member pays in full", 1, 1, true, true, false, "", ""},
      {"two members take step 2 of grade 0: no image", 1, 2, true, false, true, "", "350"},
      {"more members than steps take the last", 1, 3, true, false, true, "", "350"},
      {"no steps: the full price and no image", 2, 3, true, true, false, "", ""},
      {"not in the order: the price", 1, 3, false, false, false, "", "350"},
  };
  for (const Case& c : cases) {
    // A new cell for each case, so no text or image can be left over from the case before.
    auto cell = Make<BackStagePinDanRender>(order(c.gift, c.members, c.in));
    EXPECT_EQ(Shown(*cell, "img_nodiscount"), c.nodiscount) << c.what;
    EXPECT_EQ(Shown(*cell, "layout_discount_info"), c.discount) << c.what;
    EXPECT_EQ(Shown(*cell, "layout_price"), !c.in) << c.what;
    EXPECT_EQ(ImageOf(*cell, "img_discount"), c.image) << c.what;
    EXPECT_EQ(TextOf(*cell, "txt_back_money"), c.money) << c.what;
  }
  // Step 1 of grade 3 would load its image: the own cell of one member shows it, of two grade 0.
  auto own1 = Make<BackStageMyPinDanRender>(order(1, 1, true));
  EXPECT_EQ(ImageOf(*own1, "img_discount"), grade3);
  // The own cell applies step 1 to a single member, 600 - 100 = 500, where the current-order cell
  // showed no discount for the same count.
  EXPECT_EQ(TextOf(*own1, "txt_back_money"), "500");
  // Two members pick step 2. Its grade 0 loads an image in the own cell, while the current-order
  // cell leaves the image empty for that grade.
  auto own2 = Make<BackStageMyPinDanRender>(order(1, 2, true));
  EXPECT_EQ(ImageOf(*own2, "img_discount"), grade0);
  // The opener's name is escaped into the line; slots show the joined members, the rest a head.
  auto cell = Make<BackStagePinDanRender>(order(1, 2, true));
  auto* opener = dynamic_cast<engine::RichText*>(Find(*cell, "txt_start_player"));
  ASSERT_TRUE(opener);
  // Rich text is split into elements, so they are joined before the search. Finding the tags as
  // plain characters shows that the name was not parsed as markup.
  std::string line;
  for (const auto& seg : opener->GetElements()) line += seg.text;
  EXPECT_NE(line.find("<i>开</i>"), std::string::npos) << line;
  // The slots start after the first member: the list is the player, then 友, so slot 1 shows the
  // second entry and slot 2 is free. As the player is in the order, the free slot offers an
  // invitation and not a join.
  EXPECT_EQ(TextOf(*cell, "txt_member_1"), "友");
  EXPECT_EQ(TextOf(*cell, "txt_member_2"), "");
  EXPECT_FALSE(Shown(*cell, "btn_invite_1"));
  EXPECT_TRUE(Shown(*cell, "btn_invite_2"));
  EXPECT_FALSE(Shown(*cell, "btn_join_2"));
  EXPECT_FALSE(Shown(*cell, "btn_pindan"));
}

TEST_F(BackStageGroupOrdersTest, EveryFillPutsTheOrderListBackAtItsTop) {
  OpenActs({{ID::PINGDAN_QIANGGOU, 8}});
  std::string gifts;
  // Ten gifts make the list taller than its view; with fewer rows there might be nothing to
  // scroll.
  for (int i = 1; i <= 10; ++i)
    gifts += "{giftBagType = " + std::to_string(i) +
             ", giftBagName = 'g', giftBagNeedGoldNum = 10, Awards = {{type = 0, id = 1001, count = 1}}},";
  Config(ID::PINGDAN_QIANGGOU, 8, "{act_name = 'p', end_time = 4102444800, config = {giftBagList = {" + gifts + "}}}");
  Data(Orders(77, 1));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::PINGDAN_QIANGGOU));
  h.Step(5);
  auto* page = dynamic_cast<BackStagePinDanQiangGouPage*>(ctrl->GetView()->GetPage(ID::PINGDAN_QIANGGOU));
  ASSERT_TRUE(page && page->GetCurList() && page->GetCurList()->GetView());
  ASSERT_EQ(page->GetCurList()->GetCount(), 10);
  engine::ListView* view = page->GetCurList()->GetView();
  // The container offset that shows the first row. It is negative when the rows are taller than
  // the view: a view of 400 over rows of 1000 would give -600.
  const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
  ASSERT_LT(top, -100.0) << "the list scrolls";
  // Scrolls 100 down from the top. The check above keeps top + 100 below 0, so the position stays
  // inside the scroll range.
  view->SetInnerContainerPosition({0, top + 100});
  // One more member, same gifts: the refill alone must bring the list back to its top.
  Data(Orders(77, 2));
  EXPECT_NEAR(view->GetInnerContainerPosition().y, top, 1e-6);
}

TEST_F(BackStageGroupOrdersTest, ThePageOpensJoinsAndInvitesAndEveryFlushReturnsToTheCurrentOrders) {
  // Gift 1's order holds the player; gift 2 has none.
  auto* page = OpenOrders();
  ASSERT_TRUE(page && page->GetCurList() && page->GetMyList());
  EXPECT_EQ(page->GetCurList()->GetCount(), 2);
  page->SelectTab(2);
  // Drops what was sent up to here, so that the ACT_DATA check below sees only the fetch made by
  // the flush.
  Requests();
  EXPECT_FALSE(page->GetCurList()->GetView()->IsVisible());
  EXPECT_TRUE(page->GetMyList()->GetView()->IsVisible());
  ctrl->GetView()->Flush(ID::PINGDAN_QIANGGOU);
  h.Step(3);
  EXPECT_EQ(page->GetTab(), 1);
  EXPECT_TRUE(page->GetCurList()->GetView()->IsVisible());
  EXPECT_FALSE(page->GetMyList()->GetView()->IsVisible());
  EXPECT_EQ(ActsOf(OT::ACT_DATA), (std::vector<int>{ID::PINGDAN_QIANGGOU}));
  // Opening gift 2: the dialog, then {gift, oper 1, its dindan -1, join 2}.
  auto* gift2 = dynamic_cast<BackStagePinDanRender*>(page->GetCurList()->GetItemAt(2));
  ASSERT_TRUE(gift2);
  EXPECT_TRUE(Shown(*gift2, "btn_pindan"));
  ASSERT_TRUE(h.Click(dynamic_cast<engine::Button*>(Find(*gift2, "btn_pindan"))));
  h.Step(2);
  // The press has only raised the dialog; nothing may be sent until OK is pressed.
  EXPECT_TRUE(Oprs().empty());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 1);
  EXPECT_EQ(sent[0].dindan_id(), -1);
  EXPECT_EQ(sent[0].join_type(), 2);
  // Joining another's order: {gift, oper 3, dindan, join 2}; a negative dindan does nothing.
  Result(Answer(0, 2, 90, {5001}));
  // The cell is looked up again after the result, in case the refill put another one in its place.
  gift2 = dynamic_cast<BackStagePinDanRender*>(page->GetCurList()->GetItemAt(2));
  ASSERT_TRUE(gift2 && Shown(*gift2, "btn_join_2"));
  // Calls the handler directly; the press on the join button itself is covered by the last test.
  gift2->OnJoin();
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 3);
  EXPECT_EQ(sent[0].dindan_id(), 90);
  EXPECT_EQ(sent[0].join_type(), 2);
  Result(Answer(0, 2, -4, {5001}));
  dynamic_cast<BackStagePinDanRender*>(page->GetCurList()->GetItemAt(2))->OnJoin();
  h.Step(2);
  // The outcome of this click is left unchecked, since no dialog should be there. Had one opened,
  // OK would have sent a join and the check below would fail.
  h.Click("btn_alert_ok");
  h.Step(2);
  EXPECT_TRUE(Oprs().empty()) << "no dialog for a negative order";
  // Inviting without friends floats the tip and opens nothing.
  auto* gift1 = dynamic_cast<BackStagePinDanRender*>(page->GetCurList()->GetItemAt(1));
  ASSERT_TRUE(gift1 && Shown(*gift1, "btn_invite_1"));
  SocietyData::Instance->SetFriendList({});
  gift1->OnInvite();
  h.Step(2);
  const std::vector<std::string> floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), Language::Text("BackStageActivity", "PinDanNoFriend"));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::FriendPinDan2));
  // With friends the window lists them marked; inviting sends {1, oper 2, dindan, role_id}.
  SocietyData::Instance->SetFriendList({{self, "我", 1, 1, 30}, {6001, "朋友", 0, 2, 40}});
  ASSERT_TRUE(h.Click(dynamic_cast<engine::Button*>(Find(*gift1, "btn_invite_1"))));
  h.Step(3);
  auto* view = dynamic_cast<BackStageFriendPinDanView*>(ViewManager::Instance->GetView(ViewName::FriendPinDan2));
  ASSERT_TRUE(view && view->IsOpen() && view->GetList());
  ASSERT_EQ(view->GetList()->GetCount(), 2);
  BaseRender* in = view->GetList()->GetItemAt(1);
  BaseRender* out = view->GetList()->GetItemAt(2);
  EXPECT_FALSE(Shown(*in, "btn_invite"));
  EXPECT_TRUE(Shown(*out, "btn_invite"));
  // Clears the requests sent so far, so that exactly one action, the invitation, is counted.
  Requests();
  ASSERT_TRUE(h.Click(dynamic_cast<engine::Button*>(Find(*out, "btn_invite"))));
  h.Step(2);
  sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  // The window was opened from gift 1's cell, and the invitation must carry that cell's gift and
  // order along with the friend's id.
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 2);
  EXPECT_EQ(sent[0].dindan_id(), 77);
  EXPECT_EQ(sent[0].role_id(), 6001);
}

TEST_F(BackStageGroupOrdersTest, TheTabsJoinButtonAndFriendWindowsCloseAnswerPresses) {
  auto* page = OpenOrders();
  ASSERT_TRUE(page && page->GetCurList() && page->GetMyList());
  engine::Node* bar = ctrl->GetView()->GetNode("layout_pd_tabbar");
  ASSERT_TRUE(bar);
  // Tab 2 comes first because the page opens on tab 1, where a press on toggle_1 would change
  // nothing that can be seen.
  for (const int tab : {2, 1}) {
    ASSERT_TRUE(h.Click(Find(*bar, "toggle_" + std::to_string(tab)))) << tab;
    EXPECT_EQ(page->GetTab(), tab);
    EXPECT_EQ(page->GetCurList()->GetView()->IsVisible(), tab == 1) << tab;
    EXPECT_EQ(page->GetMyList()->GetView()->IsVisible(), tab == 2) << tab;
  }
  // Another's order on gift 2: its join button asks, OK joins it.
  Result(Answer(0, 2, 90, {5001}));
  auto* gift2 = dynamic_cast<BackStagePinDanRender*>(page->GetCurList()->GetItemAt(2));
  ASSERT_TRUE(gift2 && Shown(*gift2, "btn_join_2"));
  Requests();
  ASSERT_TRUE(h.Click(Find(*gift2, "btn_join_2")));
  h.Step(2);
  EXPECT_TRUE(Oprs().empty());
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  const std::vector<CSBackStageActivityReq> sent = Oprs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].oper_type(), 3);
  EXPECT_EQ(sent[0].dindan_id(), 90);

  // One friend is enough for the invite button to open the window instead of floating the tip.
  SocietyData::Instance->SetFriendList({{6001, "朋友", 0, 2, 40}});
  auto* gift1 = dynamic_cast<BackStagePinDanRender*>(page->GetCurList()->GetItemAt(1));
  ASSERT_TRUE(gift1 && Shown(*gift1, "btn_invite_1"));
  ASSERT_TRUE(h.Click(Find(*gift1, "btn_invite_1")));
  h.Step(3);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::FriendPinDan2));
  auto* friends = ViewManager::Instance->GetView(ViewName::FriendPinDan2);
  ASSERT_TRUE(friends);
  // The button is taken from the friends window itself, so the press cannot go to a button of the
  // same name in another view.
  ASSERT_TRUE(h.Click(friends->GetNode("btn_close_window")));
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::FriendPinDan2));
}

}  // namespace
