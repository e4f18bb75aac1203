// The operated money tree, wish well, group-order and super group purchase pages on a set window
// of the test's own: prays and their pop-up, the wish countdown and its requests, the order tabs,
// and the purchase tiers and items.
#include <gtest/gtest.h>

#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "runtime/format_text.h"
#include "game/common/view_manager.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_draw_pages.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "operate_activity_fixture.h"
#include "runtime/status.h"
#include "support/resized_placeholder.h"
#include "support/rich_plain.h"
#include "support/set_window_host.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
using json = nlohmann::json;

// Puts one activity page at a time into a set window and checks what it shows and which requests
// it sends. A test files a schedule with Open, builds the page with Host, then plays the server
// with PushData and PushResult or the player with clicks. Requests are read back through Ops for
// act operations and DataRequests for data queries. Each returns what was sent since its own last
// call, so a bare call to one of them clears earlier traffic before a check. Text, lists and
// pop-ups are updated over frames, which is why steps stand between an action and its check.
class DrawPagesTest : public OperateActTest {
 protected:
  void TearDown() override {
    // The window goes first, so that no page is left when the base teardown drops the tables its
    // schedule came from.
    host.reset();
    OperateActTest::TearDown();
  }
  // Replaces the hosted window with one holding a new page. The returned pointer is borrowed: the
  // window owns the page, so it dangles after host.reset() or the next call of Host.
  template <class Page>
  Page* Host(int act_id, int entry) {
    auto page = std::make_unique<Page>();
    // Taken before the move below, which leaves the unique_ptr empty.
    Page* raw = page.get();
    host = MakeView<RecordingSetWindow>(act_id, entry, std::move(page));
    host->SetButtons({{act_id, "act"}});
    host->Open(act_id);
    h.Step(4);
    return raw;
  }
  static json Award(int id) { return {{"type", 0}, {"id", id}, {"count", 1}}; }
  void Open(int act_id, json row) {
    row["openday"] = {1, 30};
    Schedule(act_id, std::move(row));
    Load(act_id);
  }
  // Each entry is award index, operation type and operation time. A time of -1 means that the
  // field was not sent, which keeps it apart from a sent 0.
  std::vector<std::array<int, 3>> Ops() {
    std::vector<std::array<int, 3>> out;
    const std::vector<CSOperateActivityReq> sent = h.Sent<CSOperateActivityReq>();
    for (std::size_t i = ops_seen_; i < sent.size(); ++i)
      if (sent[i].handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE)
        out.push_back({sent[i].award_index(), sent[i].oper_type(), sent[i].has_oper_time() ? sent[i].oper_time() : -1});
    // The mark passes the data requests skipped above as well, so they are not looked at again.
    ops_seen_ = sent.size();
    return out;
  }
  std::string Rich(std::string_view node) {
    auto* r = host ? host->GetNode<engine::RichText>(node) : nullptr;
    return r ? test_support::RichPlain(r) : "<none>";
  }
  std::vector<std::string> Floats() {
    std::vector<std::string> out;
    for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts())
      out.push_back(test_support::RichPlain(t));
    return out;
  }

  ViewPtr<RecordingSetWindow> host;

 private:
  // Kept apart from the base fixture's own mark: reading operations does not use up data requests,
  // nor the other way round.
  std::size_t ops_seen_ = 0;
};

// ---- Money tree ----

class PrayTreeTest : public DrawPagesTest {
 protected:
  void SetUp() override {
    DrawPagesTest::SetUp();
    json show = json::array();
    // Item i carries the count i + 1, so the cells can be told apart by number, and the ninth is
    // one more than the page shows.
    for (int i = 0; i < 9; ++i) show.push_back({{"id", 1001}, {"count", i + 1}});
    json rewards = json::array();
    // Three pool rows at 100, 200 and 300 prays for VIP levels 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
      rewards.push_back({{"buyCount", 100 * (i + 1)}, {"vipLevel", i}, {"Awards", {Award(1001)}}});
    Open(ID::PRAY_MONEY_TREE, {{"ExchangeMoneyType", 9999},
                               {"Exchange", {{{"ExchangeCost", 20}}, {{"ExchangeCost", 180}}}},
                               {"Show", show},
                               {"Rewards", rewards}});
  }
  // Sends one pray result with both lists in the same message. Each extra is a pair of the pray's
  // index and the amount it gained.
  void Pray(std::vector<int> won, std::vector<std::pair<int, int>> extras) {
    OperateActResult r;
    r.set_act_id(ID::PRAY_MONEY_TREE);
    r.set_oper_type(1);
    auto* p = r.mutable_pray_tree();
    for (int id : won) {
      auto* i = p->add_buy_result_info();
      i->set_item_id(id);
      i->set_num(1);
    }
    for (auto [idx, cnt] : extras) {
      auto* e = p->add_extr_awar_info();
      e->set_buy_idx(idx);
      e->set_awar_cnt(cnt);
    }
    PushResult(r);
  }
};

TEST_F(PrayTreeTest, APrayWithExtrasOpensThePopUpOnceAndFloatsEachExtraInOrder) {
  auto* page = Host<OperateActPrayTreePage>(ID::PRAY_MONEY_TREE, 16);
  ASSERT_TRUE(page->GetResultWnd());
  // Other messages may already be floating, so the checks count from here instead of from zero.
  const std::size_t floats = Floats().size();
  Pray({}, {{3, 50}});
  EXPECT_FALSE(page->GetResultWnd()->IsOpen()) << "extras alone show nothing";
  EXPECT_EQ(Floats().size(), floats);
  Pray({1001, 1001}, {{2, 30}, {7, 90}});
  h.Step(2);
  EXPECT_TRUE(page->GetResultWnd()->IsOpen());
  EXPECT_EQ(page->GetResultWnd()->GetData().size(), 2u);
  const std::vector<std::string> now = Floats();
  // Two more and not three: the extra {3, 50} that came without items was not held back for this
  // result.
  ASSERT_EQ(now.size(), floats + 2);
  EXPECT_EQ(now[floats], "第2次祈福额外获得30元宝");
  EXPECT_EQ(now[floats + 1], "第7次祈福额外获得90元宝");
  // Closed first, so that an open pop-up after the next event could only have been opened by that
  // event.
  page->GetResultWnd()->Close();
  h.Step(2);
  // The lists were emptied: a later refresh opens nothing.
  GlobalEventSystem::Fire(OperateActivityEventType::PRAY_MONEY_TREE_DATA_CHANGE);
  h.Step(2);
  EXPECT_FALSE(page->GetResultWnd()->IsOpen());
}

TEST_F(PrayTreeTest, ThePageShowsEightItemsBarePricesAndAsksAtEveryRefresh) {
  // Drops the requests sent so far, so the next check sees just those made by opening the page.
  DataRequests();
  auto* page = Host<OperateActPrayTreePage>(ID::PRAY_MONEY_TREE, 16);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::PRAY_MONEY_TREE});
  host->Flush(ID::PRAY_MONEY_TREE);
  h.Step(2);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::PRAY_MONEY_TREE});
  ASSERT_EQ(page->GetShowCells().size(), 8u);
  // Index 7 is the eighth cell, and its count of 8 shows that the items keep the schedule's order.
  EXPECT_EQ(page->GetShowCells()[7]->GetDataAs<ItemDataWrapper>()->num, 8) << "the ninth item is not shown";
  EXPECT_EQ(host->GetNode<engine::Text>("txt_pray_cost_1")->GetString(), "20") << "a money type without a name";
  EXPECT_EQ(host->GetNode<engine::Text>("txt_pray_cost_2")->GetString(), "180");
  // The pop-up's ten-times action and the buttons send the two pray kinds.
  ASSERT_TRUE(h.Click(host->GetNode("btn_pray_ten")));
  EXPECT_EQ(page->GetResultWnd()->GetOperType(), 2);
  ASSERT_TRUE(h.Click(host->GetNode("btn_pray_one")));
  page->GetResultWnd()->OnClickTenTimes();
  // In the order of the calls: ten, one, ten. The last number names the kind of pray, not how
  // many, and the pop-up's action sends kind 2 even after a single pray.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 1, 2}, {1, 1, 1}, {1, 1, 2}}));
  // The third pool row claims award 3.
  ASSERT_TRUE(page->GetPoolList());
  ASSERT_TRUE(host->GetNode("tail_mask"));
  EXPECT_EQ(host->GetNode("tail_mask")->GetParent(), page->GetPoolList()->GetView())
      << "the layout's mask lies over the pool list's tail";
  // List positions count from 1, so 3 is the third reward.
  BaseRender* row = page->GetPoolList()->GetItemAt(3);
  ASSERT_TRUE(row);
  engine::Node* fetch = row->FindDescendantByName("btn_fetch");
  ASSERT_TRUE(fetch);
  EXPECT_LE(fetch->GetBoundingBox().MaxX(), page->GetPoolList()->GetView()->GetContentSize().width)
      << "the fetch button lies inside the list";
  ASSERT_TRUE(h.Click(fetch));
  // Operation type 2 is the claim, with the award index first and no time. The prays above do not
  // show again because the earlier call of Ops read them.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{3, 2, -1}}));
}

TEST_F(PrayTreeTest, TheTreeShowsTheServerCountsTheItemPriceTheDescriptionAndItsRules) {
  json rewards = json::array();
  rewards.push_back({{"buyCount", 100}, {"vipLevel", 0}, {"Awards", {Award(1001)}}});
  // Just the first exchange gets a consume, so the second price shows the form without an item.
  const json consumes = json::array({{{"id", 1001}, {"count", 2}}});
  // Files a new schedule over the one from SetUp. It comes before Host, so the page is built from
  // this one.
  Open(ID::PRAY_MONEY_TREE, {{"ExchangeMoneyType", 9999},
                             {"Exchange", {{{"ExchangeCost", 20}, {"consumes", consumes}}, {{"ExchangeCost", 180}}}},
                             {"Show", json::array({{{"id", 1001}, {"count", 1}}})},
                             {"Rewards", rewards},
                             {"act_desc", "摇钱树下"}});
  Host<OperateActPrayTreePage>(ID::PRAY_MONEY_TREE, 16);
  host->Flush(ID::PRAY_MONEY_TREE);
  h.Step(2);
  const ItemConfigPtr item = ItemData::Config(1001);
  ASSERT_TRUE(item);
  // The bare price is followed by the item's name and number. The name is read from the item's
  // config, so the check does not depend on its wording.
  EXPECT_EQ(host->GetNode<engine::Text>("txt_pray_cost_1")->GetString(),
            "20" + FormatText(Language::Text("OperateActivity", "PrayTreeItemCost"), item->name, 2));
  EXPECT_EQ(host->GetNode<engine::Text>("txt_pray_cost_2")->GetString(), "180") << "no consume, no item";
  EXPECT_EQ(Rich("rich_pray_des"),
            test_support::MarkupPlain(FormatText(Language::Text("OperateActivity", "ActInterp"), "摇钱树下")));
  // The comparison above would also hold if the pattern ignored its argument, so the description
  // is looked for by itself.
  EXPECT_NE(Rich("rich_pray_des").find("摇钱树下"), std::string::npos);
  OperateActData d;
  d.set_act_id(ID::PRAY_MONEY_TREE);
  d.mutable_pray_tree()->set_all_server_buy_time(37);
  d.mutable_pray_tree()->set_awar_pool_yb_cnt(5000);
  // No flush follows: the page has to take up the new counts from the data change alone.
  PushData(d);
  EXPECT_EQ(host->GetNode<engine::Text>("txt_all_serv_pray_time")->GetString(),
            FormatText(Language::Text("OperateActivity", "PrayTreeTxt"), 37));
  EXPECT_EQ(host->GetNode<engine::Text>("txt_awar_pool_yb_cnt")->GetString(), "5000");
  // The help button shows the tree's rules under their title.
  ASSERT_TRUE(DescTip::Instance);
  ASSERT_TRUE(h.Click(host->GetNode("btn_praytree_help")));
  EXPECT_EQ(DescTip::Instance->GetContent(), Language::GetByKey("OperateActivity", "Content", "1").value_or("?"));
  EXPECT_EQ(DescTip::Instance->GetTitle(), Language::Get("OperateActivity", "Title", 1).value_or("?"));
  // Two empty strings would pass the comparison above, so the rules are also checked to have text.
  EXPECT_FALSE(DescTip::Instance->GetContent().empty());
}

TEST_F(PrayTreeTest, ThePoolRowsTakeTheSizeOfTheirLayoutPlaceholder) {
  // Set before Host, because the rows take their size from the placeholder while the page is being
  // built. 260 by 110 is the test's own size, so a row with a fixed size would fail.
  const ResizedPlaceholder resized("operate_activity_ui_cfg", "ph_yb_award_render", 260, 110);
  auto* page = Host<OperateActPrayTreePage>(ID::PRAY_MONEY_TREE, 16);
  host->Flush(ID::PRAY_MONEY_TREE);
  h.Step(2);
  ASSERT_TRUE(page->GetPoolList());
  BaseRender* row = page->GetPoolList()->GetItemAt(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetContentSize(), (engine::Size{260, 110}));
}

// ---- Wish well ----

class WishWellTest : public DrawPagesTest {
 protected:
  void SetUp() override {
    DrawPagesTest::SetUp();
    Open(ID::WISH_WELL, {{"maxCount", 5}, {"saveCount", 10}, {"showItemList", {Award(1001), Award(1002)}}});
  }
  // rest is the number of wishes left, got the number received so far, and seconds the wait for
  // the next one. Received wishes are measured against the schedule's maxCount of 5.
  void Push(int rest, int got, int seconds) {
    OperateActData d;
    d.set_act_id(ID::WISH_WELL);
    d.mutable_wish_well()->set_rest_wish_cnt(rest);
    d.mutable_wish_well()->set_already_get_cnt(got);
    d.mutable_wish_well()->set_add_cnt_rest_time(seconds);
    PushData(d);
  }
  void Tick() { h.Advance(1); }
};

TEST_F(WishWellTest, TheCountdownShowsWholeSecondsLeftAndAsksOncePerTickAtZero) {
  auto* page = Host<OperateWishWellPage>(ID::WISH_WELL, 13);
  Push(2, 1, 120);
  EXPECT_EQ(page->GetShownLeft(), 120);
  EXPECT_FALSE(Rich("rich_next_add_one_time").empty());
  // One second passes without new data, so the page itself counts from 120 down to 119.
  Tick();
  EXPECT_EQ(page->GetShownLeft(), 119);
  DataRequests();
  // If a data change asked, an answer that still says 0 seconds would cause the next request, and
  // page and server would go round without a pause. Leaving it to the tick limits this to one
  // request a second.
  Push(2, 1, 0);
  EXPECT_TRUE(DataRequests().empty()) << "a data change never asks";
  Push(2, 1, 0);
  EXPECT_TRUE(DataRequests().empty());
  Tick();
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::WISH_WELL});
  // No answer has come since the last tick, so the wait is still 0 and the page asks again.
  Tick();
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::WISH_WELL});
  // Every wish received: nothing more to count or ask.
  Push(0, 5, 0);
  // 5 received equals maxCount 5, so the same 0 seconds that led to a request above now lead to
  // none.
  Tick();
  Tick();
  EXPECT_TRUE(DataRequests().empty());
  EXPECT_EQ(Rich("rich_next_add_one_time"), "");
}

TEST_F(WishWellTest, ThePageShowsTheWishesLeftAndTheNewestRecordsFirst) {
  auto* page = Host<OperateWishWellPage>(ID::WISH_WELL, 13);
  OperateActData d;
  d.set_act_id(ID::WISH_WELL);
  d.mutable_wish_well()->set_rest_wish_cnt(2);
  d.mutable_wish_well()->set_already_get_cnt(1);
  d.mutable_wish_well()->set_add_cnt_rest_time(60);
  // Records are sent oldest first, so the page has to turn them round to have "second" on top.
  for (const char* name : {"first", "second"}) {
    OperateWinRecord* r = d.mutable_wish_well()->add_record_list();
    r->set_player_name(name);
    r->set_item_id(1001);
    r->set_num(1);
  }
  PushData(d);
  // The pattern takes the wishes left first and the received ones second, here 2 and 1.
  EXPECT_EQ(Rich("rich_wish_rest_get_info"),
            FormatText(Language::Get("OperateActivity", "WishWellTexts", 2).value_or("?"), 2, 1));
  ListView* records = page->GetRecordList();
  ASSERT_TRUE(records);
  ASSERT_EQ(records->GetCount(), 2);
  const auto* newest = records->GetItemAt(1)->GetDataAs<WinRecord>();
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->player_name, "second") << "the newest record on top";
  // A row is as wide as its layout placeholder and lies inside the list.
  const std::optional<XuiPlaceholder> row_ph = host->GetPlaceholder("ph_record_content");
  // Both are checked before use, since the lines below dereference them.
  ASSERT_TRUE(row_ph && records->GetView());
  EXPECT_EQ(records->GetItemAt(1)->GetContentSize(), (engine::Size{row_ph->w, row_ph->h}));
  EXPECT_LE(records->GetItemAt(1)->GetContentSize().width, records->GetView()->GetContentSize().width);
}

TEST_F(WishWellTest, TheCellsShowTheFirstFiveItemsOfTheScheduleAndTheDescriptionItsText) {
  // Lists the item id of each cell in order, with 0 for a cell that holds no item.
  auto shown = [](const OperateWishWellPage& page) {
    std::vector<int> ids;
    for (const auto& cell : page.GetShowCells()) {
      const auto* item = cell->GetDataAs<ItemDataWrapper>();
      ids.push_back(item ? item->item_id : 0);
    }
    return ids;
  };
  {
    auto* page = Host<OperateWishWellPage>(ID::WISH_WELL, 13);
    // Five cells for two items: the three left over stay empty instead of repeating an item.
    EXPECT_EQ(shown(*page), (std::vector<int>{1001, 1002, 0, 0, 0}));
    // The block ends the life of page together with its window, so the pointer cannot be used
    // after this reset.
    host.reset();
    h.Step(2);
  }
  json six = json::array();
  // Ids 1001 to 1006, one more than there are cells.
  for (int id = 1001; id <= 1006; ++id) six.push_back(Award(id));
  Open(ID::WISH_WELL, {{"maxCount", 5}, {"saveCount", 10}, {"showItemList", six}, {"act_desc", "井边许愿"}});
  auto* page = Host<OperateWishWellPage>(ID::WISH_WELL, 13);
  EXPECT_EQ(shown(*page), (std::vector<int>{1001, 1002, 1003, 1004, 1005})) << "the sixth is not shown";
  host->Flush(ID::WISH_WELL);
  h.Step(2);
  EXPECT_EQ(Rich("rich_wish_well_des"),
            test_support::MarkupPlain(FormatText(Language::Text("OperateActivity", "ActInterp"), "井边许愿")));
  EXPECT_NE(Rich("rich_wish_well_des").find("井边许愿"), std::string::npos);
}

TEST_F(WishWellTest, AWishIsAlwaysSentAndOnlyAWishLeftPlaysTheEffectFromItsStart) {
  auto* page = Host<OperateWishWellPage>(ID::WISH_WELL, 13);
  // No wish is left here. The click still sends its request, and just the effect is held back.
  Push(0, 1, 60);
  page->OnStartWishClick();
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{1, 1, -1}}));
  EXPECT_EQ(page->GetEffectPlays(), 0);
  Push(1, 1, 60);
  page->OnStartWishClick();
  EXPECT_EQ(page->GetEffectPlays(), 1);
  ASSERT_TRUE(page->GetEffect());
  // Moves the effect past its first frame; without this, frame 0 after the next click would not
  // prove a restart.
  page->GetEffect()->Advance(0.35);
  page->OnStartWishClick();
  EXPECT_EQ(page->GetEffectPlays(), 2);
  EXPECT_EQ(page->GetEffect()->GetFrameIndex(), 0) << "a second wish restarts the effect";
  // The first request was read by the earlier call of Ops, so these two belong to the clicks made
  // with a wish left.
  EXPECT_EQ(Ops().size(), 2u);
}

// ---- Group orders ----

TEST_F(DrawPagesTest, TheGroupOrderPageReturnsToItsFirstTabAndAsksAtEveryFlush) {
  Open(ID::PINGDAN_QIANGGOU,
       {{"giftBagList",
         {{{"giftBagType", 1}, {"giftBagName", "a"}, {"giftBagNeedGoldNum", 100}, {"Awards", {Award(1001)}}}}}});
  OperateActData d;
  d.set_act_id(ID::PINGDAN_QIANGGOU);
  // Called for its side effect: it marks the group-order part as present, with no orders in it.
  d.mutable_pin_dan();
  PushData(d);
  DataRequests();
  auto* page = Host<PinDanQiangGouPage>(ID::PINGDAN_QIANGGOU, 30);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::PINGDAN_QIANGGOU});
  ASSERT_TRUE(page->GetOpenList() && page->GetMyList());
  // The one gift bag has a row even though no order is running, and that row is where a new order
  // starts.
  EXPECT_EQ(page->GetOpenList()->GetCount(), 1);
  EXPECT_TRUE(page->IsTimerRunning());
  // The tick writes the time left as of that second.
  const std::string before = data->GetActRemainTimeStrByActId(ID::PINGDAN_QIANGGOU);
  h.Advance(1);
  const std::string after = data->GetActRemainTimeStrByActId(ID::PINGDAN_QIANGGOU);
  ASSERT_FALSE(before.empty());
  auto* time = host->GetNode<engine::Text>("text_pd_qianggou_time");
  ASSERT_TRUE(time);
  // The label may be written on either side of the clock's step, so both texts are accepted. The
  // check above makes sure that an empty label cannot pass.
  EXPECT_TRUE(time->GetString() == before || time->GetString() == after) << time->GetString();
  engine::Node* bar = host->GetNode("layout_pd_tabbar");
  ASSERT_TRUE(bar);
  ASSERT_TRUE(h.Click(bar->GetChildByName("pd_tab_2")));
  EXPECT_FALSE(page->GetOpenList()->GetView()->IsVisible());
  EXPECT_TRUE(page->GetMyList()->GetView()->IsVisible());
  ASSERT_TRUE(h.Click(bar->GetChildByName("pd_tab_1")));
  EXPECT_TRUE(page->GetOpenList()->GetView()->IsVisible());
  EXPECT_FALSE(page->GetMyList()->GetView()->IsVisible());
  // Leaves the first tab again, so that the flush has something to return from.
  ASSERT_TRUE(h.Click(bar->GetChildByName("pd_tab_2")));
  host->Flush(ID::PINGDAN_QIANGGOU);
  h.Step(2);
  EXPECT_EQ(page->GetTab(), 1);
  EXPECT_TRUE(page->GetOpenList()->GetView()->IsVisible());
  // A single request since the page opened: neither the tab clicks nor the tick asks, just the
  // flush.
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::PINGDAN_QIANGGOU});
  // The order without one: the start request carries order -1 and join type 2.
  auto* row = dynamic_cast<OperActPinDanRender*>(page->GetOpenList()->GetItemAt(1));
  ASSERT_TRUE(row);
  // Starting sends nothing by itself here: it brings up the confirmation, and the request is read
  // after OK is clicked.
  row->OnStart();
  h.Step(2);
  ASSERT_TRUE(ctrl->GetConfirmJoinAlert());
  ctrl->GetConfirmJoinAlert()->OnClickOk();
  h.Step(2);
  const CSOperateActivityReq last = h.Sent<CSOperateActivityReq>().back();
  EXPECT_EQ(last.dindan_id(), -1);
  EXPECT_EQ(last.join_type(), 2);
  EXPECT_EQ(last.award_index(), 1);
  EXPECT_EQ(last.oper_type(), 1);
  // Without the act's schedule the count-down stops.
  data->ClearActDataByActID(ID::PINGDAN_QIANGGOU);
  // The page learns of the missing schedule at its next tick, so slightly more than a second
  // passes to be sure that one falls in.
  h.Advance(1.1);
  EXPECT_FALSE(page->IsTimerRunning());
}

// ---- Super group purchase ----

TEST_F(DrawPagesTest, TheSuperGroupTiersFillByTheServersCountAndItsItemsKeepTheirScroll) {
  // The share is rounded down and capped: 100 of 150 is 66.6 and gives 66, while 900 of 150 stops
  // at 100. A need of 0 counts as full, which also avoids a division by zero.
  for (auto [count, need, p] :
       std::vector<std::array<std::int64_t, 3>>{{0, 150, 0}, {100, 150, 66}, {900, 150, 100}, {5, 0, 100}})
    EXPECT_EQ(SuperGroupPurchaseAwardRender::FillPercent(count, need), p) << count << "/" << need;
  json items = json::array();
  for (int i = 0; i < 8; ++i)
    items.push_back({{"id", 1001}, {"count", 1}, {"buyLimit", 3}, {"nowPrice", 10}, {"oldPrice", 20}});
  Open(ID::SUPER_GROUP_PURCHASE,
       {{"itemList", items},
        {"Rewards", {{{"buyCount", 50}, {"Awards", {Award(1001)}}}, {{"buyCount", 150}, {"Awards", {Award(1002)}}}}}});
  // Sends the same full record each time. It serves as the data the page is built from and later
  // as the answer to a purchase, so nothing but the refill itself could move the scroll.
  auto push = [this] {
    OperateActData d;
    d.set_act_id(ID::SUPER_GROUP_PURCHASE);
    auto* s = d.mutable_super_group_purchase();
    s->set_all_server_buy_time(100);
    for (int i = 1; i <= 8; ++i) {
      auto* c = s->add_chosen_items_data();
      c->set_key(i);
      c->set_rest_buy_time(2);
    }
    for (int i = 1; i <= 2; ++i) {
      auto* t = s->add_awar_info();
      t->set_key(i);
      t->set_idx(i);
      // Tier 2 is claimable and tier 1 claimed. The count of 100 is below tier 2's 150, so the
      // claim below shows that a tap goes by the state sent and not by the count.
      t->set_state(i == 2 ? 1 : 2);
    }
    PushData(d);
  };
  // Comes before Host, so the grid and the strip have their data when the page is built.
  push();
  auto* page = Host<SuperGroupPurchasePage>(ID::SUPER_GROUP_PURCHASE, 27);
  ASSERT_TRUE(page->GetItemGrid() && page->GetTierStrip());
  EXPECT_EQ(page->GetItemGrid()->GetCount(), 8);
  ASSERT_EQ(page->GetTierStrip()->GetCount(), 2);
  auto* tier2 = dynamic_cast<SuperGroupPurchaseAwardRender*>(page->GetTierStrip()->GetItemAt(2));
  ASSERT_TRUE(tier2);
  // A tap on the strip: the claimable tier 2 claims, the claimed tier 1 previews its awards.
  ASSERT_TRUE(h.Click(tier2));
  h.Step();
  // Award 2 with operation type 2, the claim.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 3>>{{2, 2, -1}}));
  ASSERT_TRUE(h.Click(page->GetTierStrip()->GetItemAt(1)));
  h.Step(3);
  ASSERT_TRUE(ctrl->GetAwardPreView());
  EXPECT_TRUE(ctrl->GetAwardPreView()->IsOpen());
  EXPECT_TRUE(Ops().empty()) << "a preview sends nothing";
  // Closed so that the preview does not stay over the page for the scroll checks.
  ctrl->GetAwardPreView()->Close();
  engine::ScrollView* view = page->GetItemGrid()->GetView();
  const engine::Vec2 top = view->GetInnerContainerPosition();
  // Content taller than the view starts at a negative y: a view 300 high over 500 of content would
  // have its top at 300 - 500 = -200.
  EXPECT_DOUBLE_EQ(top.y, view->GetContentSize().height - view->GetInnerContainerSize().height)
      << "the first fill starts at the top";
  view->SetInnerContainerPosition({top.x, top.y + 100});
  // Read back instead of computed, since the view may limit the position it was given.
  const engine::Vec2 moved = view->GetInnerContainerPosition();
  push();  // the answer to a purchase
  // A refill that went back to the top would give top.y here instead of the moved position.
  EXPECT_EQ(view->GetInnerContainerPosition().y, moved.y);
  // Every flush asks for the record and writes the description.
  DataRequests();
  // Two rounds, because a page that asked just at its first flush would pass a single one.
  for (int flush = 1; flush <= 2; ++flush) {
    host->Flush(ID::SUPER_GROUP_PURCHASE);
    h.Step(2);
    EXPECT_EQ(DataRequests(), std::vector<int>{ID::SUPER_GROUP_PURCHASE}) << flush;
  }
  const std::string interp = Language::Text("OperateActivity", "ActInterp");
  // The pattern's text before its first placeholder. This schedule sets no description of its own,
  // so just that fixed beginning is compared; without a placeholder it would be the whole pattern.
  const std::string head = interp.substr(0, interp.find('%'));
  EXPECT_TRUE(Rich("rich_super_group_purchase_des").starts_with(head)) << Rich("rich_super_group_purchase_des");
}

}  // namespace
