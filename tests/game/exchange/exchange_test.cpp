// The face-to-face trade: the requests and their HUD tip, the offers and locks mirrored from the
// server, completion and cancel with their texts, and the trade window's buttons and grids.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "engine/text.h"
#include "exchange.pb.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_data.h"
#include "game/exchange/exchange_view.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"
#include "game/society/society_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"
#include "society.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Tests the trade as a conversation with the server: small builders make its messages, the fixture
// pushes them and steps the game, and the checks read the mirrored data, the window and the
// client's replies. Requests wait in a list behind a HUD tip until they are answered or a trade
// begins. During a trade, taps and buttons only send requests, and the offers change when the
// server's result arrives. Items are matched by serial, so the serials in the bag and in the
// results must agree.
SCSendExchangereq Request(std::int64_t id, const std::string& name) {
  SCSendExchangereq msg;
  msg.set_role_entity_id(id);
  msg.set_my_name(name);
  return msg;
}

// The default level of 50 is what appears in the partner's title as "对手(50级)".
SCBeginExchange Begin(std::int64_t id, const std::string& name, int level = 50) {
  SCBeginExchange msg;
  msg.set_opposite_role_id(id);
  msg.set_opposite_name(name);
  msg.set_opposite_lev(level);
  return msg;
}

// The date is fixed at 50, so the code alone tells the test items apart. Input uses the same date;
// with another one its serial would match nothing in the bag.
ItemRecord Rec(int id, std::uint32_t code, int bind = 0) {
  ItemRecord r;
  r.mutable_series()->set_date(50);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(1);
  r.set_is_bind(bind);
  return r;
}

// Starts each test in a running game with a known bag, and keeps the steps that the trade tests
// share, such as beginning a trade and answering a put-in.
class ExchangeTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A failed ASSERT in the base set-up only leaves that function. Without this return the lines
    // below would go on with a game that never started.
    if (HasFatalFailure()) return;
    test_support::OpenEveryWindow();
    // Codes 1 to 3 are free items and code 4, item 5003, is bound, which makes it the one that the
    // bag grid must leave out.
    SCRoleBagItemList bag;
    *bag.add_item_list() = Rec(5001, 1);
    *bag.add_item_list() = Rec(5002, 2);
    *bag.add_item_list() = Rec(5005, 3);
    *bag.add_item_list() = Rec(5003, 4, 1);
    h.Push(bag);
    h.Step(2);
  }
  ExchangeData& data() { return *ExchangeData::Instance; }
  // A hidden or absent icon counts as zero, so a stale number on a hidden tip is not mistaken for
  // waiting requests.
  int TipCount() {
    MainUiIcon* tip = MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::EXCHANGE);
    return tip && tip->IsVisible() ? tip->GetRemindNumTxt() : 0;
  }
  std::vector<CSRespondExchangeReq> Replies() { return h.Sent<CSRespondExchangeReq>(); }
  // Uses EXPECT, since ASSERT cannot be used in a function that returns a value. The test goes on
  // after a failure here, so callers check the pointer themselves.
  ExchangeView* StartTrade() {
    h.Push(Begin(30001, "对手"));
    h.Step(4);
    ExchangeView* v = ExchangeCtrl::Instance->GetView();
    EXPECT_TRUE(v && v->IsOpen());
    return v;
  }
  // The server's answer to a put-in. It carries only the serial, so the client has to find the
  // item in its own bag; an ok of 0 means the put-in was refused.
  void Input(std::uint32_t code, int ok = 1) {
    SCSelfInputItemResult msg;
    msg.set_is_add_succe(ok);
    msg.mutable_serial()->set_date(50);
    msg.mutable_serial()->set_code(code);
    h.Push(msg);
    h.Step(2);
  }
  // Gives one string for each text on show, joining its pieces so that a whole message can be
  // compared.
  std::vector<std::string> TopRight() {
    std::vector<std::string> out;
    for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts()) {
      std::string s;
      for (const auto& seg : t->GetElements()) s += seg.text;
      out.push_back(s);
    }
    return out;
  }
  // A missing button reads as disabled, so only a true result also shows that the button is there.
  bool Enabled(ExchangeView* v, const char* name) {
    auto* b = v->GetNode<engine::Button>(name);
    return b && b->IsEnabled();
  }
};

TEST_F(ExchangeTest, TheRefuseSettingAnswersNoAtOnceWithoutListingOrTip) {
  // The value 1 turns the refusal on. It has to be set before the request arrives, as the answer
  // goes out while the request is handled.
  SettingData::Instance->SetAllData({{SETTING_TYPE::TRADE_REQUEST, 1}});
  h.Push(Request(7, "甲"));
  h.Step();
  ASSERT_EQ(Replies().size(), 1u);
  EXPECT_EQ(Replies()[0].role_id(), 7);
  EXPECT_EQ(Replies()[0].bool_accept(), 0);
  EXPECT_TRUE(data().GetExchangeApplyList().empty());
  EXPECT_EQ(TipCount(), 0);
}

TEST_F(ExchangeTest, RequestsCountOnTheTipRefusingTheOldestDropsOneAndTheStartDropsOneOfAName) {
  // The same player may wait twice: the list is now 7, 8, 7 and the tip shows 3, not the number of
  // different players.
  h.Push(Request(7, "甲"));
  h.Push(Request(8, "乙"));
  h.Push(Request(7, "甲"));
  h.Step();
  EXPECT_EQ(TipCount(), 3);
  ASSERT_TRUE(h.Click("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::EXCHANGE)));
  h.Step(2);
  Alert* ask = ExchangeCtrl::Instance->GetApplyAlert();
  ASSERT_TRUE(ask && ask->IsOpen());
  // Refusing answers the oldest entry, 7, and drops only that one, which leaves 8, 7.
  ASSERT_TRUE(h.Click("btn_alert_cancel"));
  h.Step();
  ASSERT_EQ(Replies().size(), 1u);
  EXPECT_EQ(Replies()[0].role_id(), 7);
  EXPECT_EQ(Replies()[0].bool_accept(), 0);
  EXPECT_EQ(TipCount(), 2);
  // Accepting the next one keeps it listed until its trade starts.
  ExchangeCtrl::Instance->SendAgreeHandler();
  EXPECT_EQ(Replies().back().role_id(), 8);
  EXPECT_EQ(Replies().back().bool_accept(), 1);
  EXPECT_EQ(data().GetExchangeApplyList().size(), 2u);
  // A player listed twice loses one entry at the start.
  h.Push(Request(7, "甲"));
  h.Step();
  // With the new request the list was 8, 7, 7. The start removes a single entry of the partner's
  // name, so 8, 7 remains, and 8 stays even though he was accepted above.
  h.Push(Begin(7, "甲"));
  h.Step(3);
  ASSERT_EQ(data().GetExchangeApplyList().size(), 2u);
  EXPECT_EQ(data().GetExchangeApplyList()[0].my_name, "乙");
  EXPECT_EQ(data().GetExchangeApplyList()[1].my_name, "甲");
  // The middle button asks to blacklist the oldest applicant, then refuses him.
  ViewManager::Instance->CloseAllView();
  h.Step(2);
  ASSERT_TRUE(h.Click("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::EXCHANGE)));
  h.Step(2);
  auto* consider = ask->GetNode<engine::Button>("btn_alert_consider");
  ASSERT_TRUE(consider && consider->IsVisible());
  EXPECT_EQ(consider->GetTitleText(), "加入黑名单");
  ASSERT_TRUE(h.Click(consider));
  h.Step(2);
  Alert* black = ExchangeCtrl::Instance->GetBlacklistAlert();
  ASSERT_TRUE(black && black->IsOpen());
  EXPECT_TRUE(h.Sent<CSRelationOp>().empty()) << "nothing before the question's OK";
  // The button is looked up inside this alert, because both questions are Alert windows and a name
  // alone would not say which one is meant.
  ASSERT_TRUE(h.Click(black->GetNode("btn_alert_ok")));
  h.Step();
  const auto ops = h.Sent<CSRelationOp>();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].op(), SOCIETY_OPERATE_TYPE::ADD);
  EXPECT_EQ(ops[0].relation(), SOCIETY_RELATION_TYPE::BLACKLIST);
  EXPECT_EQ(ops[0].role_id(), 8);
  EXPECT_EQ(ops[0].name(), "乙");
  EXPECT_EQ(Replies().back().role_id(), 8);
  // The last reply to 8 was an acceptance, so the 0 here shows that a new refusal went out after
  // the blacklisting.
  EXPECT_EQ(Replies().back().bool_accept(), 0);
  ASSERT_EQ(data().GetExchangeApplyList().size(), 1u);
  EXPECT_EQ(data().GetExchangeApplyList()[0].my_name, "甲");
  EXPECT_EQ(TipCount(), 1);
}

TEST_F(ExchangeTest, TheFiftyFirstWaitingRequestIsRefusedAtOnce) {
  // The ids run from 1 to 51, so the single reply, to 51, shows that the newest request is turned
  // away and the fifty already waiting keep their places.
  for (int i = 1; i <= 51; ++i) h.Push(Request(i, "玩家" + std::to_string(i)));
  h.Step();
  EXPECT_EQ(data().GetExchangeApplyList().size(), ExchangeData::kMaxApplies);
  ASSERT_EQ(Replies().size(), 1u);
  EXPECT_EQ(Replies()[0].role_id(), 51);
  EXPECT_EQ(Replies()[0].bool_accept(), 0);
}

TEST_F(ExchangeTest, APutInOfAnItemNoLongerInTheBagAddsNothingAndTakingOutIndexZeroRenumbers) {
  ExchangeView* v = StartTrade();
  ASSERT_TRUE(v && v->GetMyGrid() && v->GetBagGrid());
  BaseRender* tapped = v->GetBagGrid()->GetCell(0);
  // Two taps on the same cell make a double tap, and the window remembers that cell until an
  // answer comes.
  v->GetBagGrid()->OnCellTap(tapped);
  v->GetBagGrid()->OnCellTap(tapped);
  Input(99);  // not in the bag: nothing added, but the window still refreshes its offer
  EXPECT_TRUE(data().GetMyInputItemsList().empty());
  EXPECT_TRUE(dynamic_cast<GridCell*>(tapped)->IsGrey()) << "the my_info refresh marks the tapped cell";
  Input(1, 0);  // refused
  EXPECT_TRUE(data().GetMyInputItemsList().empty());
  // These answers need no tap before them: the offer grows from the server's message alone, in
  // order of arrival.
  Input(1);
  Input(2);
  Input(3);
  ASSERT_EQ(data().GetMyInputItemsList().size(), 3u);
  ASSERT_EQ(v->GetMyGrid()->GetDataList().size(), 3u);
  const auto* third = v->GetMyGrid()->GetCell(2)->GetDataAs<ItemDataWrapper>();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->item_id, 5005);
  SCSelfTakeOutExchangeItemInfo out;
  out.set_is_succ(1);
  out.mutable_serial()->set_date(50);
  // Code 1 sits at index 0, a position that must not be taken for "not found". After it goes, 5002
  // and 5005 move up to indexes 0 and 1.
  out.mutable_serial()->set_code(1);
  h.Push(out);
  h.Step(2);
  ASSERT_EQ(data().GetMyInputItemsList().size(), 2u);
  EXPECT_EQ(data().GetMyInputItemsList()[0].item_id, 5002);
  EXPECT_EQ(data().GetMyInputItemsList()[1].item_id, 5005);
  // A serial outside the offer changes nothing.
  out.mutable_serial()->set_code(77);
  h.Push(out);
  h.Step(2);
  EXPECT_EQ(data().GetMyInputItemsList().size(), 2u);
}

TEST_F(ExchangeTest, AFreshTradeLocksThenConfirmsAndBothLockedGreysOnlyMyOffer) {
  ExchangeView* v = StartTrade();
  ASSERT_TRUE(v);
  auto* lock = v->GetNode<engine::Button>("btn_lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->GetTitleText(), "锁定");
  EXPECT_TRUE(Enabled(v, "btn_lock"));
  EXPECT_FALSE(Enabled(v, "btn_exchange"));
  Input(1);
  // Both locks arrive in one message. The partner's overlay stays hidden in this case, whereas a
  // message with only the partner's lock shows it, as the overlay test checks.
  SCExchanLockStateChangeResult both;
  both.set_myself_locking(1);
  both.set_opposite_locking(1);
  h.Push(both);
  h.Step(2);
  EXPECT_EQ(lock->GetTitleText(), "已锁定");
  EXPECT_FALSE(Enabled(v, "btn_lock"));
  EXPECT_TRUE(Enabled(v, "btn_exchange"));
  auto* offered = dynamic_cast<GridCell*>(v->GetMyGrid()->GetCell(0));
  ASSERT_NE(offered, nullptr);
  EXPECT_TRUE(offered->IsGrey());
  EXPECT_FALSE(v->GetNode("img_bg_1")->IsVisible()) << "the partner's overlay waits for its own notice";
  ASSERT_TRUE(h.Click("btn_exchange"));
  h.Step();
  EXPECT_EQ(h.Sent<CSSureExchangeReq>().size(), 1u);
  // Confirming disables the button at once, before any reply, so a second click cannot send the
  // confirmation again.
  EXPECT_FALSE(Enabled(v, "btn_exchange"));
  SCOppositeInputItem item;
  *item.mutable_item() = Rec(2073, 9);
  h.Push(item);
  h.Step(2);
  EXPECT_TRUE(Enabled(v, "btn_exchange")) << "the partner's put-in refreshes the buttons";
  EXPECT_EQ(data().GetOppoItemsList().size(), 1u);
}

TEST_F(ExchangeTest, CompletionShowsItsTextOnlyAndASecondTradeCancelledByThePartnerSaysSo) {
  StartTrade();
  // The client answers the completion with a cancel request of its own, and the server's cancel
  // then closes the window. That cancel belongs to a finished trade, so it must neither show the
  // cancelled text nor send another request.
  h.Push(SCExchangeComplete());
  h.Step();
  EXPECT_EQ(h.Sent<CSCancleExchangeReq>().size(), 1u);
  h.Push(SCCancleExchange());
  h.Step(3);
  EXPECT_EQ(h.Sent<CSCancleExchangeReq>().size(), 1u) << "closing after the end sends no more";
  EXPECT_FALSE(ExchangeCtrl::Instance->GetView()->IsOpen());
  std::vector<std::string> texts = TopRight();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "交易完成"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "交易已取消"), 0);
  EXPECT_TRUE(data().GetMyInputItemsList().empty());
  // The next trade, cancelled by the partner, says it was cancelled.
  StartTrade();
  h.Push(SCCancleExchange());
  h.Step(3);
  texts = TopRight();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "交易已取消"), 1);
  EXPECT_EQ(h.Sent<CSCancleExchangeReq>().size(), 1u);
  // Closing every window with no trade running cancels nothing.
  ViewManager::Instance->CloseAllView();
  h.Step();
  EXPECT_EQ(h.Sent<CSCancleExchangeReq>().size(), 1u);
}

TEST_F(ExchangeTest, TheCloseButtonCancelsAtOnceAndTheCancelButtonAsksFirst) {
  ExchangeView* v = StartTrade();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click("btn_cancel_exchange"));
  h.Step(2);
  EXPECT_TRUE(h.Sent<CSCancleExchangeReq>().empty());
  ASSERT_TRUE(v->GetCancelAlert() && v->GetCancelAlert()->IsOpen());
  // The OK sends the request but leaves the window open, as the server has not answered yet. That
  // is why the close button can still be clicked below, and sends the second request without
  // asking.
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step();
  EXPECT_EQ(h.Sent<CSCancleExchangeReq>().size(), 1u);
  ASSERT_TRUE(h.Click("btn_close_window"));
  h.Step();
  EXPECT_EQ(h.Sent<CSCancleExchangeReq>().size(), 2u);
}

TEST_F(ExchangeTest, BoundItemsNeverShowInTheBagGridAndADoubleTapPutsAnItemIn) {
  ExchangeView* v = StartTrade();
  ASSERT_TRUE(v && v->GetBagGrid());
  std::vector<int> ids;
  // The pointer form of any_cast gives null for a cell that holds no item, so empty cells are
  // skipped rather than throwing.
  for (const std::any& a : v->GetBagGrid()->GetDataList())
    if (const auto* i = std::any_cast<ItemDataWrapper>(&a)) ids.push_back(i->item_id);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 5003), 0);
  BaseRender* cell = v->GetBagGrid()->GetCell(0);
  ASSERT_NE(cell, nullptr);
  v->GetBagGrid()->OnCellTap(cell);
  v->GetBagGrid()->OnCellTap(cell);
  h.Step();
  const auto sent = h.Sent<CSAddExchangeItemReq>();
  // Two taps, one request: the first tap alone sends nothing.
  ASSERT_EQ(sent.size(), 1u);
  const auto* item = cell->GetDataAs<ItemDataWrapper>();
  EXPECT_EQ(sent[0].serial().code(), item->series->code());
  // The code comes from the tapped cell itself, so the test does not depend on how the grid orders
  // the bag.
  Input(item->series->code());
  EXPECT_TRUE(dynamic_cast<GridCell*>(cell)->IsGrey());
  // A double tap on the offered item takes it back; the accepted take-out un-greys its bag cell.
  ASSERT_TRUE(v->GetMyGrid());
  BaseRender* offered = v->GetMyGrid()->GetCell(0);
  ASSERT_TRUE(offered && offered->GetDataAs<ItemDataWrapper>());
  v->GetMyGrid()->OnCellTap(offered);
  v->GetMyGrid()->OnCellTap(offered);
  h.Step();
  const auto back = h.Sent<CSTakeOutOneExchangeItemReq>();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].serial().code(), item->series->code());
  SCSelfTakeOutExchangeItemInfo out;
  out.set_is_succ(1);
  *out.mutable_serial() = back[0].serial();
  // The offer empties and the bag cell loses its grey through this answer, which echoes the serial
  // the client asked to take out.
  h.Push(out);
  h.Step(2);
  EXPECT_TRUE(data().GetMyInputItemsList().empty());
  EXPECT_FALSE(dynamic_cast<GridCell*>(cell)->IsGrey());
}

TEST_F(ExchangeTest, ThePartnersTitleWaitsForTheTradeAndItsLockOverlayCoversItsOffer) {
  // Opened by hand with no trade running, which is the only way here to see the window before it
  // has a partner.
  ViewManager::Instance->Open(ViewName::Exchange);
  h.Step(3);
  ExchangeView* v = ExchangeCtrl::Instance->GetView();
  ASSERT_TRUE(v && v->IsOpen());
  auto text = [v](const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : std::string("<none>");
  };
  const std::string mine = text("txt_my_info");
  EXPECT_NE(mine.find(RoleData::Instance->GetName()), std::string::npos) << mine;
  EXPECT_EQ(text("txt_opposide_info"), "") << "no partner yet";
  v = StartTrade();
  ASSERT_TRUE(v);
  EXPECT_EQ(text("txt_opposide_info"), "对手(50级)");
  // The partner alone locks: the overlay shows and draws over the partner's offer.
  SCExchanLockStateChangeResult lock;
  lock.set_myself_locking(0);
  lock.set_opposite_locking(1);
  h.Push(lock);
  h.Step(2);
  engine::Node* overlay = v->GetNode("img_bg_1");
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(overlay->IsVisible());
  std::vector<std::string> order;
  // Nodes are listed in the order they are drawn, so a higher index lies on top. The check for the
  // grid comes first because a name that is not found gets the index size().
  engine::VisitInDrawOrder(v->GetNode("layout_exchange_item"), [&](engine::Node* n) { order.push_back(n->GetName()); });
  auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
  ASSERT_LT(at("oppo_input_cell_list"), static_cast<long>(order.size()));
  EXPECT_GT(at("img_bg_1"), at("oppo_input_cell_list"));
}

TEST_F(ExchangeTest, TheGoldEntryKeepsDigitsUpToTheDiamondsHeldAndSendsOnlyAnEntry) {
  ExchangeView* v = StartTrade();
  ASSERT_TRUE(v);
  // The diamonds held are the upper limit, so 9999 becomes 500, and so does the 30-digit entry,
  // which is too long for a 64-bit integer.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 500);
  // In sent, nullopt means that no request may go out, which differs from a request with the
  // amount 0.
  struct Case {
    const char* typed;
    int max_length;
    const char* shown;
    std::optional<std::int64_t> sent;
  };
  // "abc" and "" hold no digit, so they show 0 and send nothing, while "000" is an entry and sends
  // 0. A max_length of 0 sets no limit. With 2, "450" is shown as "45" but still sends 450, so the
  // length cuts the text and not the amount.
  const Case cases[] = {
      {"1a2b3", 0, "123", 123},      {"9999", 0, "500", 500},    {"123456789012345678901234567890", 0, "500", 500},
      {"abc", 0, "0", std::nullopt}, {"", 0, "0", std::nullopt}, {"000", 0, "0", 0},
      {"450", 2, "45", 450},
  };
  auto box = engine::EditBox::Create({100, 30});
  for (const Case& c : cases) {
    box->SetText(c.typed);
    // Requests add up over the cases, so each case compares with the count taken just before it.
    const std::size_t before = h.Sent<CSChangeExchangeMoneyNumberReq>().size();
    // Typing must leave the text alone; a correction at each key would change an entry that is
    // still being written.
    v->ExamineEditYuanbaoNum(box.get(), c.max_length, engine::EditBox::Event::Changed);
    EXPECT_EQ(box->GetText(), c.typed) << "only the return examines the entry";
    v->ExamineEditYuanbaoNum(box.get(), c.max_length, engine::EditBox::Event::Returned);
    h.Step();
    EXPECT_EQ(box->GetText(), c.shown) << c.typed;
    const auto sent = h.Sent<CSChangeExchangeMoneyNumberReq>();
    if (!c.sent) {
      EXPECT_EQ(sent.size(), before) << c.typed;
      continue;
    }
    ASSERT_EQ(sent.size(), before + 1) << c.typed;
    EXPECT_EQ(sent.back().money_number(), *c.sent) << c.typed;
    EXPECT_EQ(sent.back().money_type(), tagAwardType::qatYuanbao);
  }
}

}  // namespace
