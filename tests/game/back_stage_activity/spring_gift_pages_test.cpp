// The spring explore gift (the explores still missing, claims left, tiers listed claimable
// first) and the pretty gift (each group offers its first goods not bought; groups shown from
// their open-server day, by priority in configuration order).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/festival_sets/spring_gift_pages.h"
#include "game/back_stage_activity/kinds/pretty_gift_kind.h"
#include "game/back_stage_activity/kinds/prospery_red_enve_kind.h"
#include "game/back_stage_activity/kinds/spring_explore_kind.h"
#include "game/common/base_cell.h"
#include "game/other/other_data.h"
#include "support/message_extremes.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
using Group = BsPrettyGiftKind::PrettyGroup;

class SpringGiftPagesTest : public BackStageTest {
 protected:
  SpringFestivalActView* Spring() { return ctrl->GetSpringView(); }
  // Opens the window on the activity and lets six steps pass so that the page can be built. The
  // cast gives null when the page is missing or of another type, so callers assert the pointer
  // before they use it.
  template <class Page>
  Page* Show(int act) {
    Spring()->Open(act);
    h.Step(6);
    return dynamic_cast<Page*>(Spring()->GetPage(act));
  }
  static std::string Text(BaseRender* row, const char* name) {
    auto* t = dynamic_cast<engine::Text*>(row ? row->FindDescendantByName(name) : nullptr);
    return t ? t->GetString() : std::string("<none>");
  }
  static engine::Button* Btn(BaseRender* row, const char* name) {
    return dynamic_cast<engine::Button*>(row->FindDescendantByName(name));
  }
  // Item ids of a row's cells, empty cells left out.
  static std::vector<int> CellIds(const engine::Node* n) {
    std::vector<int> ids;
    // Walks the tree depth first, a node before its children, so the ids come in the order of the
    // child nodes; a row without items gives an empty list.
    if (const auto* c = dynamic_cast<const BaseCell*>(n); c && c->GetItem()) ids.push_back(c->GetItem()->item_id);
    for (const auto& kid : n->GetChildren())
      for (int id : CellIds(kid.get())) ids.push_back(id);
    return ids;
  }
};

// ---- Explore gift ----

class SpringExploreTest : public SpringGiftPagesTest {
 protected:
  // Pair i of state_rest is tier i: it needs 25 * i explores, and max is pasted in as the maxCount
  // of every tier. The description says i * 10 instead, so a number worked out from the need
  // cannot be mistaken for it.
  void Prepare(std::int64_t count, const std::vector<std::pair<int, int>>& state_rest, const std::string& max = "3") {
    // Each call starts the act afresh.
    if (data->CheckActIsOpen(ID::SPRING_EXPLORE_GIFT)) Entry(OT::DEL_ACT, ID::SPRING_EXPLORE_GIFT, 7);
    OpenActs({{ID::SPRING_EXPLORE_GIFT, 7}});
    std::string tiers;
    for (std::size_t i = 1; i <= state_rest.size(); ++i)
      tiers += "{desc = '探索" + std::to_string(i * 10) + "次', needValue = " + std::to_string(i * 25) +
               ", maxCount = " + max + ", awards = {{type = 0, id = 1001, count = 1}}},";
    Config(
        ID::SPRING_EXPLORE_GIFT, 7,
        "{act_name = '探宝送礼', act_desc = '探索得礼', end_time = 4102444800, config = {Awards = {" + tiers + "}}}");
    BsActData d;
    d.set_act_id(ID::SPRING_EXPLORE_GIFT);
    d.set_cmd_id(7);
    d.mutable_spring_explore()->set_count(count);
    int pos = 0;
    for (const auto& [state, rest] : state_rest) {
      BsSpringExploreTier* t = d.mutable_spring_explore()->add_state_t();
      t->set_pos(++pos);
      t->set_state(state);
      t->set_rest_cnt(rest);
    }
    Data(d);
  }
  // The list is sorted by state, so a row's place says nothing about its tier; the tier is found
  // by the number in the row's data. The result is null when no row has it.
  BaseRender* RowOfTier(BackStageSpringExploreGivePage* page, int tier) {
    for (BaseRender* r : page->GetList()->GetAllItems())
      if (r->GetDataAs<BsExploreTier>()->idx == tier) return r;
    return nullptr;
  }
};

TEST_F(SpringExploreTest, TiersListClaimableThenUnreachedThenFetchedAndShowTheExploresMissing) {
  // Tier n needs 25n explores; 35 made.
  Prepare(35, {{0, 3}, {2, 3}, {1, 3}, {1, 3}});
  auto* page = Show<BackStageSpringExploreGivePage>(ID::SPRING_EXPLORE_GIFT);
  ASSERT_TRUE(page && page->GetList());
  std::vector<int> order;
  for (BaseRender* r : page->GetList()->GetAllItems()) order.push_back(r->GetDataAs<BsExploreTier>()->idx);
  // State 1 comes first, then 0, then 2, and equal states stay in tier order. The server's state
  // decides, not the count: tier 3 needs 75 and only 35 are made, yet its state 1 puts it first.
  EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2}));
  struct Case {
    int tier;
    std::string need;
  };
  // 50 − 35 = 15 to go; 25 and below are reached.
  for (const Case& c : {Case{1, ""}, Case{2, "还差15次"}, Case{3, "还差40次"}}) {
    SCOPED_TRACE(c.tier);
    EXPECT_EQ(Text(RowOfTier(page, c.tier), "txt_need_name"), c.need);
  }
  BaseRender* fetched = RowOfTier(page, 2);
  EXPECT_TRUE(fetched->FindDescendantByName("Image_dabiao")->IsVisible());
  EXPECT_FALSE(Btn(fetched, "btn_get_reward")->IsVisible());
  EXPECT_FALSE(RowOfTier(page, 3)->FindDescendantByName("Image_dabiao")->IsVisible());
  EXPECT_NE(Text(RowOfTier(page, 1), "txt_name"), "");
}

TEST_F(SpringExploreTest, ALimitedTierWithoutClaimsLeftCannotBeClaimedAnUnlimitedOneCan) {
  struct Case {
    std::string max;
    int rest;
    bool enabled;
    std::string rest_text;
  };
  // Claims left matter only under a positive maxCount: with 3 and none left the button is off
  // though the state is claimable, while 0 and -1 both mean no limit and ignore the 0 left.
  for (const Case& c : {Case{"3", 0, false, "剩余0次"}, Case{"3", 2, true, "剩余2次"}, Case{"0", 0, true, "不限次数"},
                        Case{"-1", 0, true, "不限次数"}}) {
    SCOPED_TRACE(c.max + "/" + std::to_string(c.rest));
    Prepare(100, {{1, c.rest}}, c.max);
    auto* page = Show<BackStageSpringExploreGivePage>(ID::SPRING_EXPLORE_GIFT);
    ASSERT_TRUE(page && page->GetList());
    BaseRender* row = RowOfTier(page, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(Btn(row, "btn_get_reward")->IsEnabled(), c.enabled);
    EXPECT_TRUE(Btn(row, "btn_get_reward")->IsVisible());
    EXPECT_EQ(Text(row, "txt_rest_cnt"), c.rest_text);
    Spring()->Close();
    h.Step(3);
  }
}

TEST_F(SpringExploreTest, AClaimNamesItsTierAndNothingGoesOnceTheActIsClosed) {
  Prepare(100, {{0, 3}, {1, 3}});
  auto* page = Show<BackStageSpringExploreGivePage>(ID::SPRING_EXPLORE_GIFT);
  ASSERT_TRUE(page && page->GetList());
  // Tier 2 is claimable and tier 1 is not, so tier 2 stands in the first row. The index 2 in the
  // request is therefore the tier's number and not the row's place.
  auto* row = dynamic_cast<BackStageSpringExploreGiveRender*>(RowOfTier(page, 2));
  ASSERT_TRUE(row);
  // Takes out whatever was sent while the page opened, so that the count below is the click's
  // alone.
  Requests();
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_get_reward")));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::SPRING_EXPLORE_GIFT);
  EXPECT_EQ(sent[0].award_index(), 2);
  Entry(OT::DEL_ACT, ID::SPRING_EXPLORE_GIFT, 7);
  // Called directly instead of clicked, so the check for an open activity has to hold in GetReward
  // itself.
  row->GetReward();
  EXPECT_TRUE(Requests().empty());
}

// ---- Pretty gift ----

class SpringPrettyTest : public SpringGiftPagesTest {
 protected:
  // Groups as (priority or "", openday or "", goods count); goods n of group g rewards item 1000g + n.
  struct G {
    // Kept as text so that an empty string can leave the key out of the configuration, which is
    // not the same as giving 0.
    std::string priority, openday;
    int goods;
  };
  void Configure(const std::vector<G>& groups) {
    std::string cfg;
    int g = 0;
    for (const G& e : groups) {
      ++g;
      std::string goods;
      // For example, goods 3 of group 1 costs 300, is worth 900 and rewards item 1003.
      for (int n = 1; n <= e.goods; ++n)
        goods += "{needGoldNum = " + std::to_string(100 * n) + ", needGoldNum2 = " + std::to_string(300 * n) +
                 ", award = {{type = 0, id = " + std::to_string(1000 * g + n) + ", count = 1}}},";
      cfg += "{" + (e.priority.empty() ? "" : "priority = " + e.priority + ", ") +
             (e.openday.empty() ? "" : "openday = " + e.openday + ", ") + "ItemList = {" + goods + "}},";
    }
    OpenActs({{ID::SPRING_PRETTY_GIFT, 8}});
    Config(ID::SPRING_PRETTY_GIFT, 8,
           "{act_name = '靓号礼包', act_desc = '靓号', end_time = 4102444800, config = {Awards = {" + cfg + "}}}");
  }
  // Bought goods numbers by group number.
  void Bought(const std::vector<std::pair<int, std::vector<int>>>& bought) {
    BsActData d;
    d.set_act_id(ID::SPRING_PRETTY_GIFT);
    d.set_cmd_id(8);
    // Touching the field selects this kind even with no groups to add, so Bought({}) still sends a
    // pretty gift record, an empty one.
    d.mutable_pretty_gift();
    for (const auto& [group, goods] : bought) {
      BsPrettyGiftGroupState* s = d.mutable_pretty_gift()->add_info_list();
      s->set_idx(group);
      for (int n : goods) {
        BsPosState* p = s->add_goods();
        p->set_pos(n);
        p->set_state(1);
      }
    }
    Data(d);
  }
  std::vector<int> Shown(BackStageSpringPrettyGiftPage* page) {
    std::vector<int> out;
    for (BaseRender* r : page->GetList()->GetAllItems()) out.push_back(r->GetDataAs<Group>()->idx);
    return out;
  }
};

TEST_F(SpringPrettyTest, AGroupOffersItsFirstGoodsNotBoughtAndASoldOutGroupItsLastRewards) {
  Configure({{"", "", 3}, {"", "", 2}, {"", "", 0}});
  Bought({{1, {1, 2}}, {2, {1, 2}}, {9, {1}}});
  // The record also names group 9, which the configuration lacks; it is dropped and the three
  // configured groups stay.
  ASSERT_EQ(data->Kind<BsPrettyGiftKind>().GetPrettyGiftBagData().size(), 3u);
  ASSERT_TRUE(data->Kind<BsPrettyGiftKind>().GetPrettyGiftNowInfo(1));
  EXPECT_EQ(data->Kind<BsPrettyGiftKind>().GetPrettyGiftNowInfo(1)->idx, 3);
  // A missing result has two meanings: group 2 exists but is sold out, group 4 does not exist. A
  // caller that must tell them apart has to look at the group list.
  EXPECT_FALSE(data->Kind<BsPrettyGiftKind>().GetPrettyGiftNowInfo(2));
  EXPECT_FALSE(data->Kind<BsPrettyGiftKind>().GetPrettyGiftNowInfo(4));
  auto* page = Show<BackStageSpringPrettyGiftPage>(ID::SPRING_PRETTY_GIFT);
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  struct Case {
    int row;
    std::string price, worth;
    bool enabled, stamp;
    std::vector<int> cells;
  };
  // Group 2 is sold out and shows the reward of its last goods, 2002. Group 3 has no goods, which
  // looks the same as sold out but leaves no cell to show.
  for (const Case& c : {Case{1, "消费300钻石", "价值900钻石", true, false, {1003}},
                        Case{2, "无", "", false, true, {2002}}, Case{3, "无", "", false, true, {}}}) {
    SCOPED_TRACE(c.row);
    BaseRender* row = page->GetList()->GetItemAt(c.row);
    EXPECT_EQ(Text(row, "txt_need_name"), c.price);
    EXPECT_EQ(Text(row, "txt_name"), c.worth);
    EXPECT_EQ(Btn(row, "btn_get_reward")->IsEnabled(), c.enabled);
    EXPECT_EQ(row->FindDescendantByName("img_stamp")->IsVisible(), c.stamp);
    EXPECT_EQ(CellIds(row), c.cells);
  }
}

TEST_F(SpringPrettyTest, GroupsShowFromTheirOpenDayByPriorityInConfigurationOrder) {
  Configure({{"5", "", 1}, {"", "3", 1}, {"2", "", 1}, {"5", "", 1}});
  Bought({});
  struct Case {
    int day;
    std::vector<int> shown;
  };
  // Group 2 has priority 1000 (none given) and shows from day 3.
  for (const Case& c : {Case{2, {3, 1, 4}}, Case{3, {3, 1, 4, 2}}}) {
    SCOPED_TRACE(c.day);
    OtherData::Instance->open_server_day = c.day;
    auto* page = Show<BackStageSpringPrettyGiftPage>(ID::SPRING_PRETTY_GIFT);
    ASSERT_TRUE(page && page->GetList());
    // Sorted by priority: 2 for group 3, then 5 for groups 1 and 4, which keep their configuration
    // order. On day 2 group 2 is left out; on day 3 it comes last.
    EXPECT_EQ(Shown(page), c.shown);
    Spring()->Close();
    h.Step(3);
  }
}

TEST_F(SpringPrettyTest, ABuyNamesTheGoodsAndItsGroupAndAResultMovesTheGroupOn) {
  Configure({{"", "", 1}, {"", "", 3}});
  Bought({{2, {1}}});
  auto* page = Show<BackStageSpringPrettyGiftPage>(ID::SPRING_PRETTY_GIFT);
  ASSERT_TRUE(page && page->GetList());
  // Neither group has a priority of its own, so configuration order holds and row 2 is group 2.
  // Its goods 1 is bought, so it offers goods 2.
  auto* row = dynamic_cast<BackStageSpringPrettyGiftRender*>(page->GetList()->GetItemAt(2));
  ASSERT_TRUE(row);
  Requests();
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_get_reward")));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 2);
  BsActResult r;
  r.set_act_id(ID::SPRING_PRETTY_GIFT);
  r.set_cmd_id(8);
  // Places that do not exist change nothing.
  for (auto [g, n] : {std::pair{3, 1}, std::pair{2, 4}, std::pair{0, 0}, std::pair{2, 2}}) {
    // idx1 is the group and idx2 the goods. There is no group 3, no goods 4 in group 2, and
    // nothing at 0; the last pair marks goods 2 as bought and moves the group on to goods 3.
    r.mutable_pretty_gift()->mutable_info()->set_idx1(g);
    r.mutable_pretty_gift()->mutable_info()->set_idx2(n);
    r.mutable_pretty_gift()->mutable_info()->set_state(1);
    Result(r);
  }
  h.Step(2);
  EXPECT_EQ(data->Kind<BsPrettyGiftKind>().GetPrettyGiftNowInfo(2)->idx, 3);
  EXPECT_EQ(Text(page->GetList()->GetItemAt(2), "txt_need_name"), "消费300钻石");
  // Closed: nothing is sent, and the groups stay until the next data.
  Entry(OT::DEL_ACT, ID::SPRING_PRETTY_GIFT, 8);
  row->GetReward();
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(data->Kind<BsPrettyGiftKind>().GetPrettyGiftBagData().size(), 2u);
  // Data without configuration keeps them too.
  Bought({});
  // An empty record sent after the closing does not take the group back to its first goods.
  EXPECT_EQ(data->Kind<BsPrettyGiftKind>().GetPrettyGiftNowInfo(2)->idx, 3);
}

// ---- Records at their extremes ----

TEST_F(SpringGiftPagesTest, TheSpringGiftAndEnvelopRecordsAtEachExtremeWithTheirPagesShowing) {
  // One configuration with the keys of all four acts, numbers at their edges.
  const std::string cfg =
      "{act_name = 'x', act_desc = 'x', end_time = 4102444800, config = {Awards = {"
      "{star_time = -9007199254740992, end_time = 9007199254740992, condtype = 2, condvalue = 2147483648, "
      "desc = 'a', name = -1, needValue = 1e300, maxCount = -5, priority = -1e300, openday = 1e300, awards = "
      "{{type = 0, id = 1001, count = 1}}, ItemList = {{needGoldNum = 1e300, needGoldNum2 = -1, award = "
      "{{type = 0, id = 1001, count = 1}}}}}, {}}, awards = {{type = 0, id = 1001, count = 1}}}}";
  // The model's rows come from the configuration's two entries, whatever the record holds; the
  // money god's notice page has no record of its own.
  struct Case {
    // rows counts the model's rows and is null for the activity without a record. The loop asserts
    // that a handler row and this function are present or absent together, so an empty function is
    // not called.
    int act;
    std::function<std::size_t()> rows;
  };
  const std::vector<Case> cases{
      {ID::PROSPERY_RED_EVEV,
       [this] {
         const auto& rows = data->Kind<BsProsperyRedEnveKind>().GetProsperyRedEnveAwards();
         return rows ? rows->size() : 0;
       }},
      {ID::SPRING_PRETTY_GIFT, [this] { return data->Kind<BsPrettyGiftKind>().GetPrettyGiftBagData().size(); }},
      {ID::SPRING_EXPLORE_GIFT, [this] { return data->Kind<BsSpringExploreKind>().GetSpringExploreGiveData().size(); }},
      {ID::MONEY_SEND_GOD_COME, nullptr}};
  std::vector<std::pair<int, int>> open;
  for (const Case& c : cases) open.push_back({c.act, 3});
  OpenActs(open);
  for (const Case& c : cases) Config(c.act, 3, cfg);
  for (const Case& c : cases) {
    const int a = c.act;
    const BsKindRow* set = data->GetActHandlers(a);
    ASSERT_EQ(set != nullptr, c.rows != nullptr) << a;
    ASSERT_TRUE(!set || set->data_kind != BsActData::KIND_NOT_SET) << a;
    Spring()->Open(a);
    h.Step(4);
    auto send = [&](test_support::Extreme e, bool empty) {
      BsActData d;
      // The message type differs by activity, so the field is picked by its number. MutableMessage
      // also makes it present, so an empty record still has its kind.
      auto* kind = d.GetReflection()->MutableMessage(&d, BsActData::descriptor()->FindFieldByNumber(set->data_kind));
      if (!empty) test_support::FillAtExtreme(*kind, e);
      // Only the inner record is filled with extremes; the ids stay right so that it reaches the
      // activity being tested.
      d.set_act_id(a);
      d.set_cmd_id(3);
      Data(d);
      if (set->result_kind != BsActResult::KIND_NOT_SET) {
        BsActResult r;
        auto* res =
            r.GetReflection()->MutableMessage(&r, BsActResult::descriptor()->FindFieldByNumber(set->result_kind));
        if (!empty) test_support::FillAtExtreme(*res, e);
        r.set_act_id(a);
        r.set_cmd_id(3);
        Result(r);
      }
      h.Step(2);
    };
    if (set) {
      send(test_support::Extreme::kZero, true);
      // The second configured entry is an empty table and counts as a row too.
      EXPECT_EQ(c.rows(), 2u) << a << ": one row per configured entry";
    }
    // Runs for the notice page as well; without a record there is nothing to send, and only the
    // page is checked.
    for (test_support::Extreme e : test_support::kExtremes) {
      SCOPED_TRACE(std::to_string(a) + " at " + std::string(test_support::ExtremeName(e)));
      if (set) {
        send(e, false);
        EXPECT_EQ(c.rows(), 2u) << "the record adds or drops no row";
      }
      (void)data->Kind<BsProsperyRedEnveKind>().IsProsperyRedEnveNeedRemind();
      ASSERT_TRUE(Spring()->IsOpen());
      EXPECT_EQ(Spring()->GetShowIndex(), a);
      EXPECT_TRUE(Spring()->GetPage(a)) << "the page still shows";
    }
    // No click happens in this test, so a claim or purchase among the requests could only come
    // from the pages acting on their own.
    for (const CSBackStageActivityReq& r : Requests())
      EXPECT_NE(r.handle_type(), OT::ACT_HANDLE) << "nothing claimed or bought unasked";
    Spring()->Close();
    h.Step(3);
  }
}

}  // namespace
