// The operated pages of the races and the standard group, the money rankings, the ten-time
// explore give, the spend-score shop and its check window, the gift bags, the boss entrances, the
// god-weapon standard and the highest explore, each on a set window of the test's own.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/clock.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/desc_tip.h"
#include "game/common/award_result_wnd.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/operate_activity/kinds/dream_dragon_boss_kind.h"
#include "game/operate_activity/kinds/pretty_gift_bag_kind.h"
#include "game/operate_activity/kinds/sports_rank_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_pages.h"
#include "game/operate_activity/shop_items.h"
#include "game/operate_activity/spendscore_exch_check_view.h"
#include "operate_activity_fixture.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "support/set_window_host.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;
namespace FS = STANDARD_SPROTS_FETCH_STATE;
using json = nlohmann::json;

// Shared base of the page tests. A test schedules an act, feeds it data, shows the page through
// Host and then reads nodes through Rich, Text and Visible, or outgoing requests through Ops. One
// window is held at a time.
class OperatePagesTest : public OperateActTest {
 protected:
  // The window has to go first: as a member of the derived fixture it would otherwise outlive
  // OperateActTest::TearDown. The cross-server flag is put back here because a failed ASSERT can
  // leave a test body before it resets the flag itself, and the global would carry into the next
  // test.
  void TearDown() override {
    host.reset();
    Globals().IS_ON_CROSSSERVER = false;
    OperateActTest::TearDown();
  }
  // Builds a window around one page and opens it on the act. The returned pointer does not own the
  // page: the window does, so the pointer dies at the next Host call or host.reset(). The act's
  // own button comes first and those in buttons follow, so with one extra act SelectIndex(2) picks
  // that act.
  template <class Page>
  Page* Host(int act_id, int entry, std::vector<int> buttons = {}) {
    auto page = std::make_unique<Page>();
    // Taken before the move, after which the unique_ptr is empty.
    Page* raw = page.get();
    host = MakeView<RecordingSetWindow>(act_id, entry, std::move(page));
    std::vector<ActivitySetButton> b{{act_id, "act"}};
    for (int id : buttons) b.push_back({id, "act"});
    host->SetButtons(b);
    host->Open(act_id);
    h.Step(4);
    return raw;
  }
  // One piece of the given item, in the form the schedule rows use for awards.
  static json Award(int id) { return {{"type", 0}, {"id", id}, {"count", 1}}; }
  // Gives the row a span of days 1 to 30 unless it is scheduled by week. An openday already in the
  // row is overwritten, so tests that need their own span call Schedule and Load directly.
  void Open(int act_id, json row) {
    if (!row.contains("week")) row["openday"] = {1, 30};
    Schedule(act_id, std::move(row));
    Load(act_id);
  }
  // Collects one number per row, in list order. A row that holds another type is skipped, so a
  // wrong row type shows up as an absent number in the comparison instead of throwing.
  template <class Row, class F>
  static std::vector<int> Ids(const std::vector<std::any>& rows, F field) {
    std::vector<int> out;
    for (const std::any& a : rows)
      if (const Row* r = std::any_cast<Row>(&a)) out.push_back(field(*r));
    return out;
  }
  // An absent window or node gives a marker text, so a comparison fails with a readable message
  // instead of crashing on null.
  std::string Rich(std::string_view node) {
    auto* r = host ? host->GetNode<engine::RichText>(node) : nullptr;
    return r ? test_support::RichPlain(r) : "<none>";
  }
  std::string Text(std::string_view node) {
    auto* t = host ? host->GetNode<engine::Text>(node) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  // False covers both a hidden node and one that cannot be found.
  bool Visible(std::string_view node) {
    engine::Node* n = host ? host->GetNode(node) : nullptr;
    return n && n->IsVisible();
  }
  // The operation requests sent since the last call: {act, award_index, oper_type, oper_time}.
  std::vector<std::array<int, 4>> Ops() {
    // Sent returns the whole history, so the mark ops_seen_ decides where this call starts
    // reading. Calling Ops and dropping the result therefore discards what was sent so far. An
    // oper_time of -1 means that the field was not set in the request, which differs from a time
    // of 0.
    std::vector<std::array<int, 4>> out;
    const std::vector<CSOperateActivityReq> sent = h.Sent<CSOperateActivityReq>();
    for (std::size_t i = ops_seen_; i < sent.size(); ++i)
      if (sent[i].handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE)
        out.push_back({sent[i].act_id(), sent[i].award_index(), sent[i].oper_type(),
                       sent[i].has_oper_time() ? sent[i].oper_time() : -1});
    // Counts requests of every handle type, not just the operations returned, because the mark is
    // an index into the unfiltered list.
    ops_seen_ = sent.size();
    return out;
  }
  // Schedules an act with one tier per state and stores matching server data. Tier numbers are
  // one-based: states {2, 0} would describe tiers 1 and 2. The data goes straight into the store,
  // so a test calls the page's redraw or fires the change event itself.
  void Race(int act_id, std::vector<int> states, std::int64_t value = 5) {
    json tiers = json::array();
    for (std::size_t i = 0; i < states.size(); ++i)
      tiers.push_back({{"desc", "t" + std::to_string(i + 1)}, {"maxCount", -1}, {"awards", {Award(1001)}}});
    Open(act_id, {{"Awards", tiers}});
    OperateActData d;
    d.set_act_id(act_id);
    d.mutable_sports()->set_value(value);
    for (std::size_t i = 0; i < states.size(); ++i) {
      auto* t = d.mutable_sports()->add_awar_info();
      t->set_idx(static_cast<int>(i) + 1);
      t->set_state(states[i]);
    }
    data->SetOperateActData(d);
  }

  // Owns the window and, through it, the page under test. Assigning a new window destroys the old
  // page.
  ViewPtr<RecordingSetWindow> host;

 private:
  // How many requests, of any handle type, Ops has already gone through.
  std::size_t ops_seen_ = 0;
};

// ---- Races and the standard group ----

TEST_F(OperatePagesTest, TheRacePageAsksForTheSelectedActAndListsClaimableThenUnmetThenDone) {
  // Tier 1 is fetched, tiers 2 and 4 are claimable and tier 3 is unmet. The sorted list must then
  // read 2, 4, 3, 1, with equal states keeping their tier order.
  Race(ID::BLOOD_SPORTS, {FS::HAVE_FETCHED, FS::CAN_FETCH, FS::NOT_COMPLETE, FS::CAN_FETCH});
  // Takes the requests made during setup out of the way, so that the next reading holds just those
  // caused by opening the page.
  DataRequests();
  auto* page = Host<OperateSportsActPage>(ID::BLOOD_SPORTS, 8);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::BLOOD_SPORTS});
  page->OnDataChange();
  ASSERT_TRUE(page->GetList());
  EXPECT_EQ(Ids<SportsTier>(page->GetList()->GetDataList(), [](const SportsTier& t) { return t.idx; }),
            (std::vector<int>{2, 4, 3, 1}));
  EXPECT_EQ(Rich("rich_get_exp"), "已拥有5血符");
  // The first row is tier 2 after the sort: its claim names the tier, not the row.
  h.Step(2);
  BaseRender* first = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(first);
  // Drops earlier operations, so the claim is the one entry left to count.
  Ops();
  ASSERT_TRUE(h.Click(first->FindDescendantByName("btn_fetch")));
  const std::vector<std::array<int, 4>> claims = Ops();
  // Checked with ASSERT because the lines below index the first entry.
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0][0], ID::BLOOD_SPORTS);
  EXPECT_EQ(claims[0][1], 2);
}

TEST_F(OperatePagesTest, TheAttributeLineFollowsTheActsFamily) {
  // Before any compose data the double-weapon line reads step 0 and star 0.
  EXPECT_EQ(operate_pages::AttrLine(ID::DOUBLE_WEAPON_SPORTS, 9, std::nullopt), "双刀：0阶0星");
  // The pair is step and star. The value 9 appears in neither double-weapon line; that family
  // reads the compose data instead.
  EXPECT_EQ(operate_pages::AttrLine(ID::DOUBLE_WEAPON_SPORTS, 9, std::pair{3, 5}), "双刀：3阶5星");
  // The other families print the passed value, each in its own wording.
  EXPECT_EQ(operate_pages::AttrLine(ID::GEM_STONE_SPORTS, 12, std::nullopt), "宝石镶嵌：12");
  EXPECT_EQ(operate_pages::AttrLine(ID::SHIELD_SPORTS, 7, std::nullopt), "已拥有7护盾");
  // Race stores the value 5, yet the page's line still reads step 0 and star 0, as no compose data
  // was given.
  Race(ID::DOUBLE_WEAPON_SPORTS, {FS::CAN_FETCH});
  auto* page = Host<OperateSportsActPage>(ID::DOUBLE_WEAPON_SPORTS, 8);
  page->OnDataChange();
  EXPECT_EQ(Rich("rich_get_exp"), "双刀：0阶0星");
}

TEST_F(OperatePagesTest, TheGroupPageReselectsItsFirstActAtEveryFlushAndRedrawsOnlyItsOwn) {
  Race(ID::GEM_STONE_SPORTS, {FS::CAN_FETCH, FS::NOT_COMPLETE}, 12);
  Race(ID::COURAGE_SHILD_SPORTS, {FS::NOT_COMPLETE}, 3);
  // The standard list is rebuilt after both acts are loaded, so that they are in it when the page
  // reads it.
  data->SetOpenDayActsList();
  const std::vector<OperateActEntry>& acts = data->GetOpenDayStandardActsList();
  // The test selects the second button and reads acts[1], so at least two entries are required.
  ASSERT_GE(acts.size(), 2u);
  // Loading the two acts may have asked for data already; this reading clears it before the page
  // opens.
  DataRequests();
  auto* page = Host<OperateSportsActGroupPage>(TabIndex::operact_standard_group, 69);
  ASSERT_TRUE(page->GetBtnList());
  EXPECT_EQ(page->GetBtnList()->GetCount(), static_cast<int>(acts.size()));
  EXPECT_EQ(page->GetSelecActId(), acts[0].act_id);
  EXPECT_EQ(DataRequests(), std::vector<int>{acts[0].act_id});
  // The button list counts from 1 and the vector from 0, so index 2 stands for acts[1].
  page->GetBtnList()->SelectIndex(2);
  EXPECT_EQ(page->GetSelecActId(), acts[1].act_id);
  EXPECT_EQ(DataRequests(), std::vector<int>{acts[1].act_id});
  // A flush moves the selection from the second act back to the first and asks for that act's data
  // again.
  host->Flush(TabIndex::operact_standard_group);
  h.Step(2);
  EXPECT_EQ(page->GetSelecActId(), acts[0].act_id);
  EXPECT_EQ(DataRequests(), std::vector<int>{acts[0].act_id});
  // Another standard act's event redraws the page's own act, unchanged.
  GlobalEventSystem::Fire(E::SPORTS_TYPE_DATA_CHANGE);
  // The baseline is read after a first event, so both readings compare the results of the same
  // kind of redraw.
  const std::string line = Rich("rich_get_exp_standardgroup");
  // A copy, so that its size stays what it was before the second event.
  const std::vector<std::any> before = page->GetList()->GetDataList();
  // The other act goes from value 3 to 4 and its tier from unmet to claimable. Neither change may
  // reach the line or the row count of the act on show.
  Race(ID::COURAGE_SHILD_SPORTS, {FS::CAN_FETCH}, 4);
  GlobalEventSystem::Fire(E::SPORTS_TYPE_DATA_CHANGE);
  EXPECT_EQ(Rich("rich_get_exp_standardgroup"), line);
  EXPECT_EQ(page->GetList()->GetCount(), static_cast<int>(before.size()));
}

TEST_F(OperatePagesTest, AStandardButtonWithoutAClickCounterKeepsItsDot) {
  Race(ID::GEM_STONE_SPORTS, {FS::CAN_FETCH});
  Race(ID::COURAGE_SHILD_SPORTS, {FS::CAN_FETCH});
  data->SetOpenDayActsList();
  // The dots are worked out per act from its data, so this has to follow the Race calls that make
  // a tier claimable.
  for (int id : {ID::GEM_STONE_SPORTS, ID::COURAGE_SHILD_SPORTS}) ctrl->DoRemindByActID(id);
  ASSERT_TRUE(data->GetRemindList().at(ID::COURAGE_SHILD_SPORTS));
  auto* page = Host<OperateSportsActGroupPage>(TabIndex::operact_standard_group, 69);
  // Brings the reminders computed above onto the buttons, before the dot is looked up.
  page->FlushRemind();
  const std::vector<OperateActEntry>& acts = data->GetOpenDayStandardActsList();
  const auto at = std::find_if(acts.begin(), acts.end(),
                               [](const OperateActEntry& e) { return e.act_id == ID::COURAGE_SHILD_SPORTS; });
  ASSERT_NE(at, acts.end());
  // Turns the iterator's zero-based distance into the list's one-based position.
  const int pos = static_cast<int>(at - acts.begin()) + 1;
  // The page opens with its first button selected. The tested act must be a later one, so that
  // selecting it is a real change of selection.
  ASSERT_GT(pos, 1);
  BaseRender* second = page->GetBtnList()->GetItemAt(pos);
  ASSERT_TRUE(second);
  engine::Node* dot = second->FindDescendantByName("img_remind");
  ASSERT_TRUE(dot);
  ASSERT_TRUE(dot->IsVisible());
  // The precondition of the case: the act is not among those whose dot goes out by a click, so the
  // dot may not vanish after the selection below.
  ASSERT_FALSE(OperateClickedNoRemind().count(ID::COURAGE_SHILD_SPORTS));
  page->GetBtnList()->SelectIndex(pos);
  EXPECT_TRUE(dot->IsVisible());
}

// ---- Money rankings ----

class MoneyRankTest : public OperatePagesTest {
 protected:
  // Prepares both rankings over days 2 to 5, so that one window can switch between them. The
  // exchange rate is set before the acts are loaded.
  void SetUp() override {
    OperatePagesTest::SetUp();
    // Ten units of money make one yuan: a stored 2000 is shown as 200 and the threshold of 1000 as
    // 100.
    rate.Set(std::make_shared<const json>(10));
    json tiers = {{{"cond", {1, 3}}, {"needMinValue", 1000}, {"awards", {Award(1001)}}},
                  {{"cond", {4, 20}}, {"needMinValue", 500}, {"awards", {Award(1002)}}}};
    for (int id : {ID::RECHARGE_RANK, ID::SPEND_RANK}) {
      Schedule(id, {{"openday", {2, 5}}, {"needMinValue", 1000}, {"Awards", tiers}});
      data->Kind<OpSportsRankKind>().ClearSportsRankDataByActID(id);
      Load(id);
    }
  }
  // Puts the player's rank and money into the store without redrawing. Rank 0 means that the
  // player is not ranked.
  void Standing(int act_id, int rank, std::int64_t money) {
    OperateActData d;
    d.set_act_id(act_id);
    d.mutable_sports_rank()->set_my_rank(rank);
    d.mutable_sports_rank()->set_cur_money(money);
    data->SetOperateActData(d);
  }
  // A member and not a local of SetUp, so that the rate lasts for the whole test.
  ScopedNamedTable rate{"GameMoneyExchangeRate"};
};

TEST_F(MoneyRankTest, TheRechargeRankingCountsInYuanAndTheSpendRankingInDiamonds) {
  // Unranked with 2000 recharged. Divided by the rate of 10, the amount reads 200 yuan, and the
  // entry condition of 1000 reads 100 yuan.
  Standing(ID::RECHARGE_RANK, 0, 2000);
  auto* page = Host<OperateMoneyRankPage>(ID::RECHARGE_RANK, 58, {ID::SPEND_RANK});
  page->Redraw(ID::RECHARGE_RANK);
  EXPECT_EQ(Rich("rich_my_rank_rank"), "我的排名：未上榜  （充值满100元可上榜）");
  EXPECT_EQ(Text("lbl_cur_money_title_rank"), "当前充值：");
  EXPECT_EQ(Text("lbl_cur_my_money_rank"), "200元");
  // The spend ranking takes its threshold in diamonds as it stands: 1000 stays 1000, with no
  // division by the rate.
  EXPECT_EQ(OperateMoneyRankPage::MyRankLine(ID::SPEND_RANK, 0, 1000), "我的排名：未上榜  （消费满1000元宝可上榜）");
  // A ranked player's line has an empty condition part; the amount still shows.
  Standing(ID::RECHARGE_RANK, 3, 2000);
  page->Redraw(ID::RECHARGE_RANK);
  EXPECT_EQ(Rich("rich_my_rank_rank"), "我的排名：3  ");
  EXPECT_EQ(Text("lbl_cur_my_money_rank"), "200元");
  // The span runs from day 2 to day 5, so two dates are joined by a dash.
  EXPECT_NE(Text("lbl_rank_remain_time_rank").find("-"), std::string::npos) << "a span shows two dates";
  // A redraw for an act the window does not show is ignored.
  Standing(ID::RECHARGE_RANK, 1, 2000);
  // Rank 1 is in the store by now, so a line that still reads 3 proves that this call drew
  // nothing.
  page->Redraw(ID::SPEND_RANK);
  EXPECT_EQ(Rich("rich_my_rank_rank"), "我的排名：3  ");
}

TEST_F(MoneyRankTest, TheServersRankingDataRedrawsTheShownRankingAndTheHelpShowsItsRules) {
  auto* page = Host<OperateMoneyRankPage>(ID::RECHARGE_RANK, 58, {ID::SPEND_RANK});
  ASSERT_TRUE(page->GetList());
  // Builds the message without storing it. PushData then delivers it like a server answer, which
  // is the path that must redraw the page without a call to Redraw.
  auto standing = [](int act_id, int rank, std::int64_t money) {
    OperateActData d;
    d.set_act_id(act_id);
    d.mutable_sports_rank()->set_my_rank(rank);
    d.mutable_sports_rank()->set_cur_money(money);
    return d;
  };
  // 3000 at the rate of 10 gives the 300 yuan checked below.
  PushData(standing(ID::RECHARGE_RANK, 2, 3000));
  EXPECT_EQ(Rich("rich_my_rank_rank"), "我的排名：2  ");
  EXPECT_EQ(Text("lbl_cur_my_money_rank"), "300元");
  // The other ranking's data leaves the shown one as it is.
  PushData(standing(ID::SPEND_RANK, 5, 700));
  EXPECT_EQ(Rich("rich_my_rank_rank"), "我的排名：2  ");
  EXPECT_EQ(Text("lbl_cur_my_money_rank"), "300元");

  ASSERT_TRUE(DescTip::Instance);
  ASSERT_TRUE(h.Click(host->GetNode("btn_rank_tip_rank")));
  EXPECT_EQ(DescTip::Instance->GetContent(), "活动期间累计充值排名靠前的玩家可获得排名奖励，活动结束后通过邮件发放。");
  EXPECT_EQ(DescTip::Instance->GetTitle(), "活动规则");
  // The first tip is closed, so that the text read at the end of the test comes from the second
  // click.
  DescTip::Instance->Close();
  h.Step(2);
  // The spend ranking's button asks for its data; the answer draws it.
  host->GetBtnList()->SelectIndex(2);
  // Lets the selection take effect before the answer arrives; data for a ranking that is not on
  // show leaves the page unchanged, as checked above.
  h.Step(2);
  PushData(standing(ID::SPEND_RANK, 6, 800));
  EXPECT_EQ(Rich("rich_my_rank_rank"), "我的排名：6  ");
  // Diamonds are not converted, so 800 stays 800.
  EXPECT_EQ(Text("lbl_cur_my_money_rank"), "800元宝");
  // Shown on its own, the spend ranking's help names its own rules.
  Host<OperateMoneyRankPage>(ID::SPEND_RANK, 58);
  // Host has replaced the window, and the page pointer from the start of the test went with it.
  // The button is therefore looked up in the new window.
  ASSERT_TRUE(h.Click(host->GetNode("btn_rank_tip_rank")));
  EXPECT_EQ(DescTip::Instance->GetContent(), "活动期间累计消费排名靠前的玩家可获得排名奖励，活动结束后通过邮件发放。");
}

TEST_F(MoneyRankTest, AOneDayActShowsOneDate) {
  // Replaces the span from SetUp by one whose first and last day are the same.
  Schedule(ID::RECHARGE_RANK, {{"openday", {3, 3}}, {"Awards", json::array()}});
  Load(ID::RECHARGE_RANK);
  auto* page = Host<OperateMoneyRankPage>(ID::RECHARGE_RANK, 58);
  page->Redraw(ID::RECHARGE_RANK);
  const std::string date = Text("lbl_rank_remain_time_rank");
  // Checked as well as the dash, because an empty text has no dash either.
  EXPECT_FALSE(date.empty());
  EXPECT_EQ(date.find("-"), std::string::npos) << date;
}

TEST_F(MoneyRankTest, SwitchingRankingsScrollsToTheTopAndARedrawKeepsThePosition) {
  auto* page = Host<OperateMoneyRankPage>(ID::RECHARGE_RANK, 58, {ID::SPEND_RANK});
  page->Redraw(ID::RECHARGE_RANK);
  ASSERT_TRUE(page->GetList() && page->GetList()->GetView());
  engine::ListView* view = page->GetList()->GetView();
  // Taken after the first redraw, so that it is the resting position of a filled list.
  const engine::Vec2 top = view->GetInnerContainerPosition();
  view->SetInnerContainerPosition({top.x, top.y + 200});
  // Read back instead of assumed to be top.y + 200, since the view may limit how far it scrolls.
  const engine::Vec2 moved = view->GetInnerContainerPosition();
  ASSERT_NE(moved.y, top.y) << "the list is long enough to scroll";
  // The same act is drawn again, so the player's place in the list has to survive.
  page->Redraw(ID::RECHARGE_RANK);
  EXPECT_EQ(view->GetInnerContainerPosition().y, moved.y);
  host->GetBtnList()->SelectIndex(2);
  h.Step(2);
  // After a switch the kept offset would point into the middle of another list, so this drawing
  // starts from the top.
  page->Redraw(ID::SPEND_RANK);
  EXPECT_EQ(view->GetInnerContainerPosition().y, top.y);
}

// ---- Ten-time explore give ----

class TenTimeTest : public OperatePagesTest {
 protected:
  // One exchange goods. A limit of 0 means no limit, and openday is the first open day on which
  // the goods is listed: with openday 30 it stays hidden on day 20.
  static json Goods(int item, int score, int limit, int openday = 1) {
    return {{"award", {Award(item)}}, {"needScore", score}, {"limitNum", limit}, {"openday", openday}};
  }
  // A span of Monday to Sunday, its third day listing three goods and two special tiers.
  void Config(json item_buy, std::vector<int> week = {1, 0}) {
    json day = {{"Items", {Goods(1001, 50, 5), Goods(1002, 10, 0, 30), Goods(1003, 200, 5)}}, {"ItemBuy", item_buy}};
    json awards = json::array();
    // The same entry serves all seven days, so each day of the span lists the same goods.
    for (int i = 0; i < 7; ++i) awards.push_back(day);
    // The row carries a week, so Open leaves out its default span of days.
    Open(ID::TEN_TIME_EXPLORE_GIVE, {{"week", week}, {"Awards", awards}});
  }
  // Two special tiers by open day: days 1 to 5 with two goods, days 6 to 9 with one. A day outside
  // both ranges falls back to the first tier. The page shows needGoldNum as the current price.
  static json Tiers() {
    return {{{"cond", {1, 5}},
             {"itemList",
              {{{"award", {Award(1001)}}, {"needGoldNum", 88}, {"needGoldNum2", 188}},
               {{"award", {Award(1002)}}, {"needGoldNum", 99}, {"needGoldNum2", 199}}}}},
            {{"cond", {6, 9}}, {"itemList", {{{"award", {Award(1003)}}, {"needGoldNum", 77}, {"needGoldNum2", 177}}}}}};
  }
  // Delivers the score, the copies left of each goods and the bought state of each special goods.
  // Positions are one-based: exchange {2, 4, 0} means that goods 1 has 2 left and goods 3 has
  // none. A bought state of 1 means bought, 0 not yet.
  void Push(std::int64_t score, std::vector<int> exchange, std::vector<int> bought) {
    OperateActData d;
    d.set_act_id(ID::TEN_TIME_EXPLORE_GIVE);
    auto* t = d.mutable_ten_time_explore();
    t->set_my_score(score);
    for (std::size_t i = 0; i < exchange.size(); ++i) {
      auto* e = t->add_exchange();
      e->set_idx(static_cast<int>(i) + 1);
      e->set_num(exchange[i]);
    }
    for (std::size_t i = 0; i < bought.size(); ++i) {
      auto* e = t->add_buystate();
      e->set_idx(static_cast<int>(i) + 1);
      e->set_state(bought[i]);
    }
    PushData(d);
  }
  // Gives the configured positions of the listed goods, which differ from the grid positions as
  // soon as a goods is left out.
  std::vector<int> Rows(TenTimeExplGivePage* page) {
    return Ids<Rich10TimesRow>(page->GetGrid()->GetDataList(), [](const Rich10TimesRow& r) { return r.index; });
  }
};

TEST_F(TenTimeTest, TheDayOfTheSpanCountsSundayFirstOnlyForASpanThatStartsOnSunday) {
  struct Case {
    int week_day, first, day;
  };
  // Weekdays run from 0 for Sunday to 6 for Saturday. From Monday (1), Sunday counts as 7 and is
  // day 7. From Sunday (0) it is day 1 and Saturday day 7. From Friday (5), Sunday is 7 - 5 + 1 =
  // 3, while Tuesday gives 2 - 5 + 1 = -2, a number outside the span.
  for (const Case& c : {Case{3, 1, 3}, Case{0, 1, 7}, Case{1, 1, 1}, Case{0, 0, 1}, Case{6, 0, 7}, Case{5, 5, 1},
                        Case{0, 5, 3}, Case{2, 5, -2}})
    EXPECT_EQ(TenTimeExplGivePage::SpanDay(c.week_day, c.first), c.day) << c.week_day << " from " << c.first;
}

TEST_F(TenTimeTest, TheGoodsOfTheDayKeepTheirPositionsAndTheSpecialGoodsIsTheFirstUnbought) {
  // Wednesday in a span that starts on Monday, which makes it day 3.
  week_day = 3;
  day = 20;  // outside every special tier's days: tier 1
  Config(Tiers());
  // The first special goods is bought and the second is not, so the offer is position 2 at its
  // price of 99.
  Push(60, {2, 4, 0}, {1, 0});
  auto* page = Host<TenTimeExplGivePage>(ID::TEN_TIME_EXPLORE_GIVE, 40);
  ASSERT_TRUE(page->GetGrid());
  EXPECT_EQ(Rows(page), (std::vector<int>{1, 3})) << "goods 2 opens on day 30";
  EXPECT_EQ(Rich("rich_10_time_myScore"), "我的积分： 60");
  EXPECT_EQ(page->GetOfferPos(), 2);
  EXPECT_EQ(Text("cur_price"), "99");
  EXPECT_TRUE(Visible("btn_buy"));
  EXPECT_FALSE(Visible("img_has_buy"));
  ASSERT_TRUE(page->GetSpecialCell());
  EXPECT_EQ(page->GetSpecialCell()->GetDataAs<ItemDataWrapper>()->item_id, 1002);
  // The request is not read yet; it is checked further down together with that of the exchange.
  ASSERT_TRUE(h.Click(host->GetNode("btn_buy")));
  // The cells: limit 5 with none left still follows the score; no limit says so.
  BaseRender* first = page->GetGrid()->GetItemAt(1);
  // Goods 3 sits at grid position 2 because goods 2 is left out.
  BaseRender* third = page->GetGrid()->GetItemAt(2);
  ASSERT_TRUE(first && third);
  EXPECT_EQ(dynamic_cast<engine::Text*>(first->FindDescendantByName("left_times"))->GetString(), "剩余2个");
  auto* btn3 = dynamic_cast<engine::Button*>(third->FindDescendantByName("exchangeBtn"));
  ASSERT_TRUE(btn3);
  EXPECT_FALSE(btn3->IsEnabled()) << "200 needed, 60 held";
  ASSERT_TRUE(h.Click(first->FindDescendantByName("exchangeBtn")));
  // The special goods goes out with operation type 2 and the exchange with type 1. Both name the
  // configured position, 2 and 1, and both ask for one copy.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::TEN_TIME_EXPLORE_GIVE, 2, 2, 1},
                                                    {ID::TEN_TIME_EXPLORE_GIVE, 1, 1, 1}}));
  // Goods 1 now has no copies left and both special goods are bought.
  Push(60, {0, 4, 0}, {1, 1});
  // The cell is fetched again, as the pushed data may have rebuilt the grid and left the earlier
  // pointer stale.
  EXPECT_EQ(dynamic_cast<engine::Text*>(page->GetGrid()->GetItemAt(1)->FindDescendantByName("left_times"))->GetString(),
            "剩余0个");
  // 50 points are needed and 60 are held, so the button stays enabled although the text says that
  // 0 are left.
  EXPECT_TRUE(
      dynamic_cast<engine::Button*>(page->GetGrid()->GetItemAt(1)->FindDescendantByName("exchangeBtn"))->IsEnabled());
  // Everything bought: the last goods with the mark, prices 0, no buy.
  EXPECT_TRUE(Visible("img_has_buy"));
  EXPECT_FALSE(Visible("btn_buy"));
  EXPECT_EQ(Text("cur_price"), "0");
  EXPECT_EQ(page->GetSpecialCell()->GetDataAs<ItemDataWrapper>()->item_id, 1002);
}

TEST_F(TenTimeTest, EveryFlushOfTheTabAsksForTheDataAndShowsTheDescription) {
  week_day = 3;
  Schedule(ID::TEN_TIME_EXPLORE_GIVE, {{"week", {1, 0}}, {"act_desc", "积分兑换好礼"}, {"Awards", json::array()}});
  Load(ID::TEN_TIME_EXPLORE_GIVE);
  // Clears the requests made by loading, so that the next reading shows the single one from
  // opening.
  DataRequests();
  Host<TenTimeExplGivePage>(ID::TEN_TIME_EXPLORE_GIVE, 40);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::TEN_TIME_EXPLORE_GIVE});
  EXPECT_EQ(Rich("rich_10_time_give_des"), "活动说明：积分兑换好礼");
  // Repeats the flush to show that the request belongs to each flush and not just to the opening
  // of the window.
  for (int flush = 0; flush < 2; ++flush) {
    host->Flush(ID::TEN_TIME_EXPLORE_GIVE);
    h.Step(2);
    EXPECT_EQ(DataRequests(), std::vector<int>{ID::TEN_TIME_EXPLORE_GIVE}) << flush;
  }
  const std::vector<CSOperateActivityReq> sent = h.Sent<CSOperateActivityReq>();
  // back() on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().cmd_id(), 0);
  EXPECT_EQ(sent.back().handle_type(), OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
}

TEST_F(TenTimeTest, ASundayFirstSpanShowsItsFirstDayOnSunday) {
  week_day = 0;
  // A span from Sunday to Saturday: with first weekday 0, Sunday is day 1 and not day 7.
  Config(Tiers(), {0, 6});
  Push(500, {1, 1, 1}, {0});
  auto* page = Host<TenTimeExplGivePage>(ID::TEN_TIME_EXPLORE_GIVE, 40);
  EXPECT_EQ(Rows(page), (std::vector<int>{1, 3}));
}

TEST_F(TenTimeTest, ADayOutsideTheSpanShowsOnlyTheScoreAndUnknownPositionsAreSkipped) {
  week_day = 6;  // span Monday to Wednesday: no day entry beyond 3
  json day = {{"Items", {Goods(1001, 5, 0)}}, {"ItemBuy", json::array()}};
  // There are three day entries, but Saturday counted from Monday is day 6, so no entry is found
  // and the grid stays empty. The score does not depend on the day and is still shown.
  Open(ID::TEN_TIME_EXPLORE_GIVE, {{"week", {1, 3}}, {"Awards", {day, day, day}}});
  Push(33, {1}, {0});
  auto* page = Host<TenTimeExplGivePage>(ID::TEN_TIME_EXPLORE_GIVE, 40);
  EXPECT_EQ(Rich("rich_10_time_myScore"), "我的积分： 33");
  EXPECT_EQ(page->GetGrid()->GetCount(), 0);
  // On a listed day: a position beyond the goods is skipped, an empty special list hides the cell.
  week_day = 2;
  // Tuesday is day 2, which has an entry. The push redraws the open page with the changed weekday.
  // The data names positions 1, 2 and 3, but the day lists one goods, so positions 2 and 3 have
  // nothing to show.
  Push(33, {1, 7, 7}, {0, 0});
  EXPECT_EQ(Rows(page), std::vector<int>{1});
  EXPECT_FALSE(page->GetSpecialCell()->IsVisible());
  EXPECT_FALSE(Visible("btn_buy"));
}

// ---- Spend-score shop and the check window ----

class SpendScoreTest : public OperatePagesTest {
 protected:
  // Six goods with a limit of 3 each, costing 10 to 60 points, in one group that covers days 1 to
  // 30.
  void SetUp() override {
    OperatePagesTest::SetUp();
    json goods = json::array();
    for (int i = 0; i < 6; ++i)
      goods.push_back({{"limitNum", 3}, {"needScore", 10 * (i + 1)}, {"award", {Award(1001)}}});
    Open(ID::SPEND_SCORE, {{"Items", {{{"cond", {1, 30}}, {"itemList", goods}}}}});
  }
  // Delivers the score and a list of position and copies left. The page builds its cells from
  // these rows, so a goods that is configured but not pushed has no cell.
  void Push(std::int64_t score, std::vector<std::pair<int, int>> rows) {
    OperateActData d;
    d.set_act_id(ID::SPEND_SCORE);
    d.mutable_spend_score()->set_value(score);
    for (auto [idx, rest] : rows) {
      auto* e = d.mutable_spend_score()->add_awar_info();
      e->set_idx(idx);
      e->set_rest_cnt(rest);
    }
    PushData(d);
  }
  // Delivers the server's answer to a purchase, with the copies left after it; no request is sent
  // here.
  void Buy(int idx, int rest) {
    OperateActResult r;
    r.set_act_id(ID::SPEND_SCORE);
    r.set_idx(idx);
    r.set_rest_cnt(rest);
    PushResult(r);
  }
  // Positions of the goods in the order of the grid's cells.
  static std::vector<int> Shown(OperateSpendScorePage* p) {
    return Ids<SpendScoreRow>(p->GetGrid()->GetDataList(), [](const SpendScoreRow& r) { return r.idx; });
  }
};

TEST_F(SpendScoreTest, TheLastCopyRemovesItsCellAndAnotherBuyChangesOnlyItsOwn) {
  Push(100, {{1, 1}, {2, 2}, {3, 1}});
  auto* page = Host<OperateSpendScorePage>(ID::SPEND_SCORE, 10);
  ASSERT_TRUE(page->GetGrid());
  EXPECT_EQ(Shown(page), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Rich("rich_own_spend_score"), "我的消费积分：100");
  // Both cells are remembered, so that their identity can be compared after the purchase.
  BaseRender* cell1 = page->GetGrid()->GetItemAt(1);
  BaseRender* cell2 = page->GetGrid()->GetItemAt(2);
  Buy(2, 1);
  EXPECT_EQ(page->GetGrid()->GetItemAt(2)->GetDataAs<SpendScoreRow>()->rest_cnt, 1);
  // The same objects in the same places show that the grid was updated in place and not rebuilt.
  EXPECT_EQ(page->GetGrid()->GetItemAt(1), cell1);
  EXPECT_EQ(page->GetGrid()->GetItemAt(2), cell2);
  EXPECT_EQ(page->GetGrid()->GetItemAt(1)->GetDataAs<SpendScoreRow>()->rest_cnt, 1);
  // With no copies left the goods drops out, and the remaining cells move up.
  Buy(1, 0);
  EXPECT_EQ(Shown(page), (std::vector<int>{2, 3}));
  // A full data refresh with another score changes the text, not the grid.
  Push(7, {{2, 1}, {3, 1}, {4, 3}});
  EXPECT_EQ(Rich("rich_own_spend_score"), "我的消费积分：7");
  // The pushed data also names goods 4, which must not appear in a grid that is already filled.
  EXPECT_EQ(Shown(page), (std::vector<int>{2, 3}));
}

TEST_F(SpendScoreTest, DataArrivingAfterTheGridWasBuiltFillsItAndFiveItemsTakeTwoRows) {
  auto* page = Host<OperateSpendScorePage>(ID::SPEND_SCORE, 10);
  ASSERT_TRUE(page->GetGrid());
  // The grid exists but has no rows before the first data arrives; the push below must fill it
  // without reopening the page.
  EXPECT_EQ(page->GetGrid()->GetCount(), 0);
  Push(50, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
  ASSERT_EQ(Shown(page), (std::vector<int>{1, 2, 3, 4, 5}));
  // Four cells share a row: cell 4 stands at the height of cell 1, while cell 5 starts the next
  // row.
  const double row1 = page->GetGrid()->GetItemAt(1)->GetPosition().y;
  EXPECT_EQ(page->GetGrid()->GetItemAt(4)->GetPosition().y, row1);
  EXPECT_NE(page->GetGrid()->GetItemAt(5)->GetPosition().y, row1);
}

TEST_F(SpendScoreTest, TheCheckWindowListsEveryRateOfEveryTierAndLeadsToTheRechargeShop) {
  SpendscoreExchCheckView* check = ctrl->GetSpendscoreExchCheckView();
  ASSERT_TRUE(check);
  // The numbers are t * 10 + r, so tier 2 rate 3 gives 23. Every line is distinct, and a lost or
  // swapped one shows in the comparison.
  std::vector<SpendscoreExchLine> rows;
  for (int t = 1; t <= 2; ++t)
    for (int r = 1; r <= 3; ++r) rows.push_back({"tier" + std::to_string(t) + "rate" + std::to_string(r), t * 10 + r});
  ViewManager* vm = ViewManager::Instance;
  ASSERT_TRUE(vm->Open(ViewName::SpendscoreExchCheck));
  // The lines are handed over by a flush after the window has been opened, not as part of opening
  // it.
  vm->FlushView(ViewName::SpendscoreExchCheck, 0, "all", SpendscoreExchCheckView::RowsParam(rows));
  h.Step(4);
  ASSERT_TRUE(check->GetList());
  std::vector<std::string> titles;
  for (const std::any& a : check->GetList()->GetDataList())
    if (const auto* l = std::any_cast<SpendscoreExchLine>(&a))
      titles.push_back(l->titleTxt + ":" + std::to_string(l->restNum));
  EXPECT_EQ(titles, (std::vector<std::string>{"tier1rate1:11", "tier1rate2:12", "tier1rate3:13", "tier2rate1:21",
                                              "tier2rate2:22", "tier2rate3:23"}));
  // On a cross server the button must neither open the recharge shop nor close the check window.
  Globals().IS_ON_CROSSSERVER = true;
  ASSERT_TRUE(h.Click(check->GetNode("btn_go_charge")));
  h.Step(2);
  EXPECT_TRUE(vm->IsOpen(ViewName::SpendscoreExchCheck));
  EXPECT_FALSE(vm->IsOpen(ViewName::ChargePlatForm));
  // Same click, same window, flag off: now the check window gives way to the recharge shop.
  Globals().IS_ON_CROSSSERVER = false;
  ASSERT_TRUE(h.Click(check->GetNode("btn_go_charge")));
  h.Step(4);
  EXPECT_FALSE(vm->IsOpen(ViewName::SpendscoreExchCheck));
  EXPECT_TRUE(vm->IsOpen(ViewName::ChargePlatForm));
  vm->Close(ViewName::ChargePlatForm);
  h.Step(2);
  // Opened a second time because the recharge button has closed it, and the close button needs an
  // open window.
  ASSERT_TRUE(vm->Open(ViewName::SpendscoreExchCheck));
  h.Step(4);
  ASSERT_TRUE(h.Click(check->GetNode("btn_close_window")));
  h.Step(2);
  EXPECT_FALSE(vm->IsOpen(ViewName::SpendscoreExchCheck));
}

// ---- Gift bags ----

TEST_F(OperatePagesTest, TheDiscountPaybackShowsTheNextPackAndClampsTheBoughtCount) {
  // backGoldNum is a running total and not the gain of a single pack: 100, 250, 450.
  const json packs = {
      {{"needGoldNum", 10}, {"oldGoldNum", 20}, {"discount", 5}, {"backGoldNum", 100}, {"award", {Award(1001)}}},
      {{"needGoldNum", 30}, {"oldGoldNum", 60}, {"discount", 5}, {"backGoldNum", 250}, {"award", {Award(1002)}}},
      {{"needGoldNum", 50}, {"oldGoldNum", 90}, {"discount", 6}, {"backGoldNum", 450}, {"award", {Award(1003)}}}};
  struct Case {
    int bought;
    bool all;
    std::int64_t total, number, price;
    int index;
  };
  // With 2 bought the total is 250, the next pack adds 450 - 250 = 200, and pack 3 is offered at
  // 50. A count of -1 acts like 0 and 9 acts like 3. Once all are bought, the added number, the
  // price and the position are 0, while the total stays at 450.
  for (const Case& c : {Case{0, false, 0, 100, 10, 1}, Case{2, false, 250, 200, 50, 3}, Case{3, true, 450, 0, 0, 0},
                        Case{-1, false, 0, 100, 10, 1}, Case{9, true, 450, 0, 0, 0}}) {
    const DiscountPaybackShow s = OperDiscountPaybackGiftBagPage::Compute(&packs, c.bought);
    EXPECT_EQ(s.all_bought, c.all) << c.bought;
    EXPECT_EQ(s.total, c.total) << c.bought;
    EXPECT_EQ(s.number, c.number) << c.bought;
    EXPECT_EQ(s.cur_price, c.price) << c.bought;
    EXPECT_EQ(s.award_index, c.index) << c.bought;
  }
  EXPECT_EQ(OperDiscountPaybackGiftBagPage::Compute(&packs, 3).award[0]["id"], 1003) << "the last pack's contents";
  const json none = json::array();
  // Without packs even a count of 2 is clamped to 0, and the result counts as all bought, so that
  // no pack is offered.
  const DiscountPaybackShow empty = OperDiscountPaybackGiftBagPage::Compute(&none, 2);
  EXPECT_TRUE(empty.all_bought);
  EXPECT_EQ(empty.cur_price, 0);
  EXPECT_TRUE(empty.award.is_null() || empty.award.empty());
  const json groups = {{{"cond", {1, 3}}, {"Items", json::array()}}, {{"cond", {4, 9}}, {"Items", packs}}};
  // Group returns a pointer into the table itself. Day 5 falls into the second range, and day 20
  // is in neither, so the first group is used.
  EXPECT_EQ(OperDiscountPaybackGiftBagPage::Group(&groups, 5), &groups[1]);
  EXPECT_EQ(OperDiscountPaybackGiftBagPage::Group(&groups, 20), &groups[0]);
}

TEST_F(OperatePagesTest, TheDiscountPaybackPageBuysTheNextPack) {
  const json packs = {
      {{"needGoldNum", 10}, {"oldGoldNum", 20}, {"discount", 5}, {"backGoldNum", 100}, {"award", {Award(1001)}}},
      {{"needGoldNum", 30}, {"oldGoldNum", 60}, {"discount", 5}, {"backGoldNum", 250}, {"award", {Award(1002)}}}};
  Open(ID::DISCOUNT_PAYBACK_GIFT_BAG, {{"Awards", {{{"cond", {1, 30}}, {"Items", packs}}}}});
  OperateActData d;
  d.set_act_id(ID::DISCOUNT_PAYBACK_GIFT_BAG);
  // One pack is bought: 100 is returned so far, the next pack brings 250 - 100 = 150 and costs 30.
  d.mutable_discount_payback_gift_bag()->set_bought_idx(1);
  PushData(d);
  auto* page = Host<OperDiscountPaybackGiftBagPage>(ID::DISCOUNT_PAYBACK_GIFT_BAG, 65);
  EXPECT_EQ(Rich("totalBack"), "返钻总值: 100");
  ASSERT_TRUE(page->GetNumber());
  EXPECT_EQ(page->GetNumber()->GetNumber(), 150);
  EXPECT_EQ(Text("payback_cur_price"), "30");
  ASSERT_TRUE(h.Click(host->GetNode("btn_payback_buy")));
  // The request names pack 2, the one after the last bought, and carries no operation time.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::DISCOUNT_PAYBACK_GIFT_BAG, 2, 1, -1}}));
  // 7 is beyond the two packs, so it counts as both bought and the page changes to its sold-out
  // state.
  d.mutable_discount_payback_gift_bag()->set_bought_idx(7);
  PushData(d);
  EXPECT_FALSE(Visible("layout_normal_state"));
  EXPECT_TRUE(Visible("img_payback_has_buy"));
  EXPECT_EQ(Text("payback_cur_price"), "0");
}

// A bag's buy button buys its current step; once every step is bought it sends nothing.
TEST_F(OperatePagesTest, APrettyBagBuysItsCurrentStepUntilAllAreBought) {
  const json good = {{"award", {Award(1001)}}, {"needGoldNum", 60}, {"needGoldNum2", 120}};
  // One bag whose numbered keys are its steps, so this bag has two.
  Open(ID::PRETTY_GIFT_BAG, {{"Awards", {{{"1", good}, {"2", good}}}}});
  OperateActData d;
  d.set_act_id(ID::PRETTY_GIFT_BAG);
  auto* bag = d.mutable_pretty_gift_bag()->add_info_list();
  // idx1 is the number of the bag, and the idx of a goods entry is a step. Step 1 has state 1,
  // which means bought, so step 2 is the current one.
  bag->set_idx1(1);
  auto* first = bag->add_goods();
  first->set_idx(1);
  first->set_state(1);
  PushData(d);
  auto* page = Host<OperatePrettyGiftBagPage>(ID::PRETTY_GIFT_BAG, OperatePrettyGiftBagPage::kEntry);
  ASSERT_TRUE(page->GetList());
  BaseRender* row = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetName(), "pretty_bag_1");
  auto* old_price = dynamic_cast<engine::Text*>(row->FindDescendantByName("txt_old_price"));
  ASSERT_TRUE(old_price);
  EXPECT_EQ(old_price->GetString(), "120");
  EXPECT_TRUE(old_price->GetChildByName("xui_strikethrough")) << "the old price is struck through";
  // Empties the record before the click, so that the comparison sees a single operation.
  Ops();
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_buy")));
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::PRETTY_GIFT_BAG, 2, 1, -1}})) << "step 2 of bag 1";

  // The server confirms step 2 of bag 1. That was the last step, so the bag is sold out from here
  // on.
  OperateActResult r;
  r.set_act_id(ID::PRETTY_GIFT_BAG);
  r.set_state(1);
  r.mutable_pretty_gift_bag()->set_idx1(1);
  r.mutable_pretty_gift_bag()->set_idx2(2);
  PushResult(r);
  // The row is fetched again, because the result may have rebuilt the list.
  row = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(row);
  auto* buy = dynamic_cast<engine::Button*>(row->FindDescendantByName("btn_buy"));
  ASSERT_TRUE(buy);
  EXPECT_FALSE(buy->IsEnabled()) << "sold out";
  EXPECT_TRUE(row->FindDescendantByName("img_sold_out")->IsVisible());
  // The result of the click is not asserted, since the button is disabled and may refuse it.
  h.Click(buy);
  // Calls the purchase directly, past the disabled button, to show that the purchase itself also
  // sends nothing once every step is bought.
  dynamic_cast<OperatePrettyGiftBagRender*>(row)->GetReward();
  EXPECT_TRUE(Ops().empty()) << "nothing left to buy";
}

TEST_F(OperatePagesTest, PrettyBagsAreFilteredByDayAndSortedByPriorityThenBag) {
  // A bag without days is not bound to a range and passes the day filter.
  auto bag = [](int idx, int priority, std::optional<std::pair<int, int>> days) {
    PrettyGiftBag b;
    b.idx = idx;
    b.priority = priority;
    b.open_day = days;
    return b;
  };
  // On day 3, bag 4 drops out because its range ends on day 2. Bags 2 and 3 tie at priority 5 and
  // are ordered by bag number, followed by 5 at 999 and 1 at 1000.
  const std::vector<PrettyGiftBag> bags{bag(1, 1000, std::nullopt), bag(2, 5, std::nullopt), bag(3, 5, std::pair{1, 9}),
                                        bag(4, 1, std::pair{1, 2}), bag(5, 999, std::nullopt)};
  std::vector<int> order;
  for (const PrettyGiftBag& b : OperatePrettyGiftBagPage::Shown(bags, 3)) order.push_back(b.idx);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 5, 1}));
  // A priority that is not a number sorts as 1000.
  const json good = {{"award", {Award(1001)}}, {"needGoldNum", 5}, {"needGoldNum2", 9}};
  Open(ID::PRETTY_GIFT_BAG, {{"Awards", {{{"priority", "high"}, {"1", good}}, {{"priority", 3}, {"1", good}}}}});
  OperateActData d;
  d.set_act_id(ID::PRETTY_GIFT_BAG);
  // Calling the mutable accessor marks the submessage as present although nothing is set in it, so
  // the message counts as data for this kind of act.
  d.mutable_pretty_gift_bag();
  PushData(d);
  ASSERT_EQ(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData().size(), 2u);
  // The kind keeps the bags in configured order, with 1000 ahead of 3; sorting is left to the
  // page's Shown.
  EXPECT_EQ(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData()[0].priority, 1000);
  EXPECT_EQ(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData()[1].priority, 3);
}

// ---- Boss entrances ----

TEST_F(OperatePagesTest, TheDreamDragonDotHoldsFromHalfPastThreeToFourInclusive) {
  // Seconds of the day: 15 * 3600 + 30 * 60 = 55800 and 16 * 3600 = 57600. One second before and
  // one after lie outside.
  for (auto [t, on] : std::vector<std::pair<int, bool>>{{55799, false}, {55800, true}, {57600, true}, {57601, false}})
    EXPECT_EQ(OpDreamDragonBossKind::IsDreamDragonTime(t), on) << t;
}

TEST_F(OperatePagesTest, TheDreamDragonPagePreviewsItsAwardsAndGoesWithTheDefaults) {
  Open(ID::DREAM_DRAGON_BOSS, {{"act_desc", "d"}, {"ShowAwards", {Award(1001), Award(1002)}}});
  auto* page = Host<DreamDragonBossPage>(ID::DREAM_DRAGON_BOSS, 61);
  ASSERT_TRUE(page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 2);
  ASSERT_TRUE(h.Click(host->GetNode("btn_go_dream_dragon_boss")));
  // The page has nothing to choose, so the request carries position 1, type 1 and no operation
  // time.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::DREAM_DRAGON_BOSS, 1, 1, -1}}));
  // The first window is dropped before the schedule changes, so its page is not around when the
  // new row is loaded.
  host.reset();
  Open(ID::DREAM_DRAGON_BOSS, {{"act_desc", "d"}});
  auto* bare = Host<DreamDragonBossPage>(ID::DREAM_DRAGON_BOSS, 61);
  ASSERT_TRUE(bare->GetList());
  // A row without ShowAwards gives an empty list, not a missing one.
  EXPECT_EQ(bare->GetList()->GetCount(), 0);
}

TEST_F(OperatePagesTest, TheTreasureBossDialogKeepsTheFirstClicksCostAndOneDayShowsOneDate) {
  // The row is scheduled directly because Open would replace the one-day span.
  Schedule(ID::TREASURE_BOSS, {{"openday", {3, 3}}, {"costNum", 50}, {"AwardShow", {Award(1001)}}});
  Load(ID::TREASURE_BOSS);
  auto* page = Host<OperateTreasureBossPage>(ID::TREASURE_BOSS, 59);
  ASSERT_TRUE(page->GetGrid());
  EXPECT_EQ(page->GetGrid()->GetCount(), 1);
  // A tapped preview shows it is the one chosen.
  BaseRender* preview = page->GetGrid()->GetItemAt(1);
  ASSERT_TRUE(preview);
  ASSERT_TRUE(h.Click(preview));
  EXPECT_TRUE(preview->IsSelect());
  ASSERT_TRUE(preview->GetSelectEffect());
  EXPECT_TRUE(preview->GetSelectEffect()->IsVisible());
  EXPECT_EQ(Text("lbl_boss_treasure_time").find("-"), std::string::npos);
  EXPECT_FALSE(Text("lbl_boss_treasure_time").empty());
  ASSERT_TRUE(h.Click(host->GetNode("btn_go_boss_treasure")));
  ASSERT_TRUE(page->GetAlert());
  // Copied as a string, so that it still holds the first text when the dialog is opened again.
  const std::string first = page->GetAlert()->GetLableString();
  EXPECT_NE(first.find("50"), std::string::npos);
  page->GetAlert()->Close();
  // The cost rises from 50 to 80 between the two clicks.
  Schedule(ID::TREASURE_BOSS, {{"openday", {3, 3}}, {"costNum", 80}});
  Load(ID::TREASURE_BOSS);
  ASSERT_TRUE(h.Click(host->GetNode("btn_go_boss_treasure")));
  // The dialog still names 50: its text is settled at the first click and is not refreshed by a
  // later one.
  EXPECT_EQ(page->GetAlert()->GetLableString(), first);
  EXPECT_TRUE(Ops().empty()) << "nothing before OK";
  // The request goes out from the OK of the dialog; the button on the page just opens the dialog.
  page->GetAlert()->OnClickOk();
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::TREASURE_BOSS, 1, 1, -1}}));
}

// ---- Standards and the highest explore ----

TEST_F(OperatePagesTest, StandardTiersListClaimableThenUnreachedThenFetched) {
  std::vector<GodWeaponStandardRow> rows(4);
  // State 1 is claimable, 0 unreached and 2 fetched. Rows 3 and 4 therefore come first in their
  // own order, followed by row 1 and then row 2.
  const std::array<int, 4> states{0, 2, 1, 1};
  for (int i = 0; i < 4; ++i) {
    rows[static_cast<std::size_t>(i)].idx = i + 1;
    rows[static_cast<std::size_t>(i)].state = states[static_cast<std::size_t>(i)];
  }
  std::vector<int> order;
  for (const GodWeaponStandardRow& r : GodWeaponStandardPage::Sorted(rows)) order.push_back(r.idx);
  EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2}));
  // A condition on an empty slot never counts.
  GodWeaponStandardRow empty;
  empty.cond = {{999, 0}};
  EXPECT_EQ(GodWeaponStandardRender::MetConditions(empty), 0);
}

TEST_F(OperatePagesTest, TheHighestExploreShowsDaysHoursMinutesAndGoesByItsLink) {
  const double now = Status::NowTime;
  Open(ID::HIGHEST_EXPLORE, {{"act_desc", "x"}});
  // 2 d 5 h 7 min 30 s to the end of the span.
  Schedule(ID::HIGHEST_EXPLORE, {{"openday", {1, day + 2}}});
  Load(ID::HIGHEST_EXPLORE);
  // Sets the time of day so that 5 h 7 min 30 s of today are left. With the last day two days
  // ahead, this adds two full days. The bars read 2, 5 and 7, and the 30 seconds are not shown.
  short_time = 86400 - (5 * 3600 + 7 * 60 + 30);
  auto* page = Host<OperateHighestExplorePage>(ID::HIGHEST_EXPLORE, 55);
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(page->GetBar(i));
  EXPECT_EQ(page->GetBar(1)->GetNumber(), 2);
  EXPECT_EQ(page->GetBar(2)->GetNumber(), 5);
  EXPECT_EQ(page->GetBar(3)->GetNumber(), 7);
  EXPECT_TRUE(page->IsTimerRunning());
  (void)now;
  // No teleId: the scene is asked with -1, and the window closes.
  const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(host->GetNode("btn_highest_explore_go")));
  h.Step(2);
  // The count is checked before back() is read, so that the request examined is the one caused by
  // this click.
  ASSERT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), before + 1);
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().back().tele_id(), -1);
  EXPECT_FALSE(host->IsOpen());
}

// ---- The draw result pop-up ----

TEST_F(OperatePagesTest, TheResultPopUpRunsEachStoredActionOncePerTouchAndShowsBothCosts) {
  ViewPtr<AwardResultWnd> wnd = MakeView<AwardResultWnd>();
  // The stored actions count into these locals by reference, so each touch can be checked on its
  // own.
  int one = 0, ten = 0;
  wnd->SetOneMoreTimeFunc([&] { ++one; });
  wnd->SetTenTimeFunc([&] { ++ten; });
  wnd->SetCostStr("20元宝", "180元宝");
  wnd->SetOperType(2);
  ItemDataWrapper item;
  item.item_id = 1001;
  item.num = 1;
  // The same item three times must give three cells, as results are not merged by item.
  wnd->SetData({item, item, item});
  wnd->Open();
  h.Step(4);
  ASSERT_TRUE(wnd->GetGrid());
  EXPECT_EQ(wnd->GetGrid()->GetCount(), 3);
  auto* ten_cost = wnd->GetNode<engine::Text>("txt_award_ten_cost");
  ASSERT_TRUE(ten_cost);
  EXPECT_EQ(ten_cost->GetString(), "180元宝");
  EXPECT_EQ(wnd->GetNode<engine::Text>("txt_award_one_cost")->GetString(), "20元宝");
  ASSERT_TRUE(h.Click(wnd->GetNode("btn_award_ten_times")));
  EXPECT_EQ(ten, 1);
  EXPECT_EQ(one, 0);
  ASSERT_TRUE(h.Click(wnd->GetNode("btn_award_one_more")));
  // A second touch runs the action again: it stays stored after its first run.
  ASSERT_TRUE(h.Click(wnd->GetNode("btn_award_one_more")));
  EXPECT_EQ(one, 2);
  EXPECT_EQ(ten, 1);
  EXPECT_EQ(wnd->GetOperType(), 2) << "an action does not change the kind";
}

}  // namespace

namespace {

// The route from a cell to the request has two steps: the cell's button opens the quick-buy
// window, and that window's button sends the purchase.
TEST_F(SpendScoreTest, ACellsBuyButtonBuysThroughTheQuickBuyWindow) {
  Push(500, {{1, 2}, {2, 1}});
  auto* page = Host<OperateSpendScorePage>(ID::SPEND_SCORE, 10);
  ASSERT_TRUE(h.Click(page->GetGrid()->GetItemAt(2)->FindDescendantByName("btn_buy")));
  h.Step(4);
  XuiBaseView* quick = ViewManager::Instance->GetView(ViewName::QuickBuyAcientShop);
  ASSERT_TRUE(quick && quick->IsOpen());
  ASSERT_TRUE(h.Click(quick->GetNode("btn_quick_buy")));
  h.Step(2);
  // Ops is read for the first time here, so it covers the whole test: exactly one operation was
  // sent, for goods 2, and opening the quick-buy window sent none.
  EXPECT_EQ(Ops(), (std::vector<std::array<int, 4>>{{ID::SPEND_SCORE, 2, 1, -1}}));
}

}  // namespace
