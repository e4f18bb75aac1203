// The two pray trees: their records, red dots and clears, and both pages' prays, fetches,
// result window and extra-award floats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_pray_tree_pages.h"
#include "game/back_stage_activity/kinds/pray_tree_kind.h"
#include "game/common/desc_tip.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tips/tips_ctrl.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Eight tiers; tier 1 gives profession 2 only, tier 2 gives every role one award and the main
// role's profession (1) a second. The one-pray cost is 50 of money type 7.
std::string TreeCfg(const char* threshold) {
  // The threshold's key is a parameter because the first tree reads buyCount and the second
  // needScore. Tier i gets vipLevel i - 1 and a threshold of i * 10, so tier 3 stands at 30 in
  // both trees.
  std::string tiers;
  for (int i = 1; i <= 8; ++i) {
    std::string awards = "{id = 1002, count = 3, job = 2}";
    if (i == 2)
      awards = "{id = 1001, count = 1}, {id = 1003, count = 2, job = 1, sex = 0}, {id = 1002, count = 1, sex = 1}";
    if (i > 2) awards = "{id = 1001, count = " + std::to_string(i) + "}";
    tiers += "{vipLevel = " + std::to_string(i - 1) + ", icon = 1001, Tips = 'tier" + std::to_string(i) + "', " +
             threshold + " = " + std::to_string(i * 10) + ", Awards = {" + awards + "}},";
  }
  // The first Exchange entry's cost of 50 is the gold limit that the red dot test works against.
  // The tiers are joined with a comma after each, the last included, which a Lua table allows.
  return "{act_name = 'p', act_desc = '祈福', end_time = 4102444800, config = {ExchangeMoneyType = 7, Exchange = {"
         "{ExchangeCost = 50, consumes = {{type = 0, id = 1003, count = 1}}}, {ExchangeCost = 450}}, Show = {"
         "{id = 1001, count = 1}, {id = 1002, count = 2}}, Rewards = {" +
         tiers + "}}}";
}

// Builds the messages for both trees from the act id, so one helper serves either tree and a test
// can check that the other stays untouched.
class BackStagePrayTreeTest : public BackStageTest {
 protected:
  // Opens and configures both trees together. Tests also call it to bring back a tree they have
  // closed.
  void OpenTrees() {
    OpenActs({{ID::PRAY_MONEY_TREE, 4}, {ID::PRAY_MONEY_TREE_2, 4}});
    Config(ID::PRAY_MONEY_TREE, 4, TreeCfg("buyCount"));
    Config(ID::PRAY_MONEY_TREE_2, 4, TreeCfg("needScore"));
  }
  // The one count spreads to three different values: 5 gives 5 for the buys, 10 for the pool and
  // 15 for the score. A getter that read the wrong field would therefore show.
  static BsActData TreeData(int act, std::vector<std::pair<int, int>> states, std::int64_t count = 0) {
    BsActData d;
    d.set_act_id(act);
    d.set_cmd_id(4);
    BsPrayTreeData* t = d.mutable_pray_tree();
    t->set_all_server_buy_time(count);
    t->set_awar_pool_yb_cnt(count * 2);
    t->set_my_score(count * 3);
    for (const auto& [pos, st] : states) {
      BsPosState* s = t->add_awar_pool_state_t();
      s->set_pos(pos);
      s->set_state(st);
    }
    return d;
  }
  // The counts are fixed at 11, 22 and 33, apart from what the tests send through TreeData, so it
  // is plain which message was stored last. No tier states are set; a test that needs them adds
  // them to the result.
  static BsActResult Pray(int act, std::vector<int> items, std::vector<std::pair<int, int>> extras) {
    BsActResult r;
    r.set_act_id(act);
    r.set_cmd_id(4);
    BsPrayTreeResult* p = r.mutable_pray_tree();
    p->set_oper_type(1);
    p->set_all_server_buy_time(11);
    p->set_awar_pool_yb_cnt(22);
    p->set_my_score(33);
    for (int id : items) {
      BsPrayAward* a = p->add_buy_result_info();
      a->set_item_id(id);
      a->set_num(1);
    }
    for (const auto& [idx, cnt] : extras) {
      BsPrayExtraAward* e = p->add_extr_awar_info();
      e->set_buy_idx(idx);
      e->set_awar_cnt(cnt);
    }
    return r;
  }
  // Sets only the tier's position and its new state. The count fields stay unset, which lets a
  // test check that a fetch doesn't reset them.
  static BsActResult Fetch(int act, int idx, int state) {
    BsActResult r;
    r.set_act_id(act);
    r.set_cmd_id(4);
    r.mutable_pray_tree()->set_oper_type(2);
    r.mutable_pray_tree()->set_cur_awar_idx(idx);
    r.mutable_pray_tree()->set_state(state);
    return r;
  }
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  template <class Page>
  Page* OpenPage(int act) {
    // EXPECT and not ASSERT, since this function returns a value and ASSERT can only leave a void
    // one. The result is null if the tab holds another page type, so callers check it.
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, act));
    h.Step(5);
    return dynamic_cast<Page*>(Hub()->GetPage(act));
  }
};

TEST_F(BackStagePrayTreeTest, ATierForAnotherProfessionHasNoAwardsButItsTipNamesEveryAward) {
  OpenTrees();
  // No data record has been sent here, so everything checked comes from the configuration alone,
  // for both trees alike.
  for (const BsPrayTreeInfo& t : {data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfo(),
                                  data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfoTwo()}) {
    ASSERT_EQ(t.yb_pool_info.size(), 8u);
    // Tier 1 has a single award, for profession 2, and the main role's is 1. The award list is
    // therefore empty, while the tip still names the award.
    const BsPrayPoolTier& other = t.yb_pool_info[0];
    EXPECT_TRUE(other.awards.empty());
    // rfind with position 0 tests that the tip starts this way: the configured text, a line break,
    // then the coloured item name. The count follows the closing brace of the colour mark, so 3
    // reads as "}X3".
    EXPECT_EQ(other.tips.rfind("tier1\n{wordcolor;", 0), 0u) << other.tips;
    EXPECT_NE(other.tips.find("}X3"), std::string::npos) << other.tips;
    // Tier 2: the plain award and the one for profession 1 and sex 0 fit; the one for sex 1 does not.
    const BsPrayPoolTier& mixed = t.yb_pool_info[1];
    ASSERT_EQ(mixed.awards.size(), 2u);
    EXPECT_EQ(mixed.awards[0].item_id, 1001);
    EXPECT_EQ(mixed.awards[1].item_id, 1003);
    // The configured text has no line break of its own, so three breaks mean three award lines,
    // one more than the two awards that fit the role.
    int lines = 0;
    for (char c : mixed.tips) lines += c == '\n';
    EXPECT_EQ(lines, 3) << "every award has its line";
    EXPECT_EQ(mixed.state, PRAY_MONEY_TREE_FETCH_STATE::CNNOT);
    ASSERT_EQ(t.show_item_list.size(), 2u);
    EXPECT_EQ(t.show_item_list[1].num, 2);
  }
  // Index 2 is tier 3, whose threshold is 3 * 10 = 30.
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfo().yb_pool_info[2].buy_cnt, 30);
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfoTwo().yb_pool_info[2].buy_cnt, 30)
      << "needScore on the second tree";
}

TEST_F(BackStagePrayTreeTest, ResultsKeepTheirOwnTreeAndAFetchChangesOnlyItsTier) {
  OpenTrees();
  // Positions count from 1 to 8, so 9 and 0 lie just outside on either side and must be dropped.
  // The two trees get different tiers and states, so a mix-up between them would show.
  Data(TreeData(ID::PRAY_MONEY_TREE, {{2, 1}, {9, 1}, {0, 1}}, 5));
  Data(TreeData(ID::PRAY_MONEY_TREE_2, {{3, 2}}, 5));
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyAllSerData(), (std::pair<std::int64_t, std::int64_t>{5, 10}));
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeTwoMyScore(), 15);
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfo().yb_pool_info[1].state, 1);
  Result(Pray(ID::PRAY_MONEY_TREE, {1001, 1002}, {{3, 8}}));
  // The fetch comes after the pray on purpose: the checks below need counts and awards in store
  // that it could wrongly overwrite.
  Result(Fetch(ID::PRAY_MONEY_TREE, 2, 2));
  Result(Fetch(ID::PRAY_MONEY_TREE, 9, 2));  // no such tier: ignored
  const BsPrayTreeInfo one = data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfo();
  EXPECT_EQ(one.yb_pool_info[1].state, 2);
  // Tier 2 is the only one that may differ. The others are still 0, which also shows that
  // positions 9 and 0 landed nowhere.
  for (std::size_t i = 0; i < one.yb_pool_info.size(); ++i)
    if (i != 1) {
      EXPECT_EQ(one.yb_pool_info[i].state, 0) << i;
    }
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyAllSerData(), (std::pair<std::int64_t, std::int64_t>{11, 22}))
      << "a fetch keeps the counts";
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyGetAwardsInfo().first.size(), 2u) << "and the last pray";
  ASSERT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyExtraAwardsInfo().size(), 1u);

  // Closing the first tree leaves the second as it was, and the reverse.
  Entry(OT::DEL_ACT, ID::PRAY_MONEY_TREE, 4);
  EXPECT_TRUE(data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfo().yb_pool_info.empty());
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyAllSerData(), (std::pair<std::int64_t, std::int64_t>{0, 0}));
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeTwoMyScore(), 15);
  // Tier 3 still has the state 2 from the second tree's own record.
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeCfgInfoTwo().yb_pool_info[2].state, 2);
  // Opens both again for the reverse check. The first tree gets a count of 7, which has to survive
  // the second one's closing.
  OpenTrees();
  Data(TreeData(ID::PRAY_MONEY_TREE, {}, 7));
  Entry(OT::DEL_ACT, ID::PRAY_MONEY_TREE_2, 4);
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyTreeTwoMyScore(), 0);
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyAllSerData().first, 7);
}

TEST_F(BackStagePrayTreeTest, TheDotIsAFetchableTierOrGoldForOnePrayWhateverTheMoneyType) {
  // One below the cost of 50, so neither a missing record nor an empty tier list can light the dot
  // through gold.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 49);
  EXPECT_FALSE(data->Kind<BsPrayTreeKind>().IsPrayMoneyTreeRemind()) << "no record";
  OpenTrees();
  Data(TreeData(ID::PRAY_MONEY_TREE, {}));
  EXPECT_FALSE(data->Kind<BsPrayTreeKind>().IsPrayMoneyTreeRemind());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActPrayTree), 0);
  // Exactly the cost of one pray is enough, with no new record in between.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 50);
  EXPECT_TRUE(data->Kind<BsPrayTreeKind>().IsPrayMoneyTreeRemind());
  // Takes the gold away again, so that only the fetchable tier can light the second tree's dot.
  // The first tree has neither and must stay dark.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 0);
  Data(TreeData(ID::PRAY_MONEY_TREE_2, {{4, 1}}));
  EXPECT_TRUE(data->Kind<BsPrayTreeKind>().IsPrayMoneyTreeRemindTwo());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActPrayTree2), 1);
  EXPECT_FALSE(data->Kind<BsPrayTreeKind>().IsPrayMoneyTreeRemind());
}

TEST_F(BackStagePrayTreeTest, APrayWithAwardsOpensTheResultOnceAndFloatsEachExtraWithoutAwardsNeither) {
  OpenTrees();
  Data(TreeData(ID::PRAY_MONEY_TREE, {}));
  auto* page = OpenPage<BackStageActPrayTreePage>(ID::PRAY_MONEY_TREE);
  ASSERT_TRUE(page && page->GetResultWnd());
  // Floats are compared with this starting number, as earlier steps may already have produced
  // some.
  const std::size_t floats = SysMsgCtrl::Instance->GetTopRightTexts().size();
  // An extra award without any award: the window stays shut, and the extra isn't floated either.
  Result(Pray(ID::PRAY_MONEY_TREE, {}, {{1, 5}}));
  h.Step(3);
  EXPECT_FALSE(page->GetResultWnd()->IsOpen());
  EXPECT_EQ(SysMsgCtrl::Instance->GetTopRightTexts().size(), floats);

  // Three awards fill the window and two extras give two floats.
  Result(Pray(ID::PRAY_MONEY_TREE, {1001, 1002, 1003}, {{1, 5}, {4, 9}}));
  h.Step(3);
  EXPECT_TRUE(page->GetResultWnd()->IsOpen());
  EXPECT_EQ(page->GetResultWnd()->GetData().size(), 3u);
  EXPECT_EQ(SysMsgCtrl::Instance->GetTopRightTexts().size(), floats + 2);
  // Showing the awards also empties the stored ones. That is what keeps the later data record from
  // opening the window a second time.
  EXPECT_TRUE(data->Kind<BsPrayTreeKind>().GetPrayMoneyGetAwardsInfo().first.empty()) << "shown once";
  EXPECT_TRUE(data->Kind<BsPrayTreeKind>().GetPrayMoneyExtraAwardsInfo().empty());
  // A data record afterwards opens nothing again.
  page->GetResultWnd()->Close();
  h.Step(2);
  // The page redraws on this record, and the window was closed by hand before, so it would open
  // again if anything were still stored.
  Data(TreeData(ID::PRAY_MONEY_TREE, {}));
  h.Step(2);
  EXPECT_FALSE(page->GetResultWnd()->IsOpen());
  EXPECT_EQ(SysMsgCtrl::Instance->GetTopRightTexts().size(), floats + 2);
}

TEST_F(BackStagePrayTreeTest, ThePagesSendPraysAndFetchesAndShowSixTiersOrAll) {
  OpenTrees();
  // One tier in state 1 for each tree: tier 3 for the first, and for the second tier 8, which its
  // page shows because it draws all eight.
  Data(TreeData(ID::PRAY_MONEY_TREE, {{3, 1}}, 5));
  Data(TreeData(ID::PRAY_MONEY_TREE_2, {{8, 1}}, 5));
  struct Sent {
    int award_index, oper_type, oper_time;
  };
  // Reads only the newest request and takes out all that were sent, so each call reports on the
  // click just before it. No request, or a last one that isn't an act operation, gives no value.
  auto last = [&]() -> std::optional<Sent> {
    const std::vector<CSBackStageActivityReq> sent = Requests();
    if (sent.empty() || sent.back().handle_type() != OT::ACT_HANDLE) return std::nullopt;
    return Sent{sent.back().award_index(), sent.back().oper_type(), sent.back().oper_time()};
  };
  // Both pages share a base class, so the same steps run on each; second marks where they differ.
  for (int act : {ID::PRAY_MONEY_TREE, ID::PRAY_MONEY_TREE_2}) {
    SCOPED_TRACE(act);
    const bool second = act == ID::PRAY_MONEY_TREE_2;
    auto* page = OpenPage<BsPrayTreePage>(act);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->TierCells().size(), second ? 8u : 6u);
    // Seven show cells exist on either page although the configuration lists just two items.
    EXPECT_EQ(page->ShowCells().size(), 7u);
    Requests();
    // The button's name comes from the page's traits, as the two pages name their buttons
    // differently.
    ASSERT_TRUE(h.Click(std::string(page->Traits().one_btn)));
    std::optional<Sent> s = last();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->award_index, 1);
    EXPECT_EQ(s->oper_type, 1);
    EXPECT_EQ(s->oper_time, 1);
    ASSERT_TRUE(h.Click(std::string(page->Traits().ten_btn)));
    s = last();
    ASSERT_TRUE(s);
    // The last field selects the kind of pray and isn't a count: 1 prays once and 2 prays ten
    // times.
    EXPECT_EQ(s->oper_time, 2);
    if (!second) {
      EXPECT_EQ(page->GetResultWnd()->GetOperType(), 2);
    }
    // The answer shows the awards; the result window's buttons pray again.
    Result(Pray(act, {1001}, {}));
    h.Step(3);
    AwardResultWnd* result = page->GetResultWnd();
    // Asserted, because the clicks on the window's own buttons below mean nothing unless it is
    // open.
    ASSERT_TRUE(result->IsOpen());
    ASSERT_TRUE(h.Click(result->GetNode("btn_award_ten_times")));
    s = last();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->oper_time, 2);
    ASSERT_TRUE(h.Click(result->GetNode("btn_award_one_more")));
    s = last();
    // On the second tree this click sends nothing, so last() has no value there.
    ASSERT_EQ(s.has_value(), !second) << "only the first tree's result window prays once more";
    if (s) {
      EXPECT_EQ(s->oper_time, 1);
    }
    // The fetchable tier's button fetches it by its position.
    const int tier = second ? 8 : 3;
    // Positions count from 1 and the cells from 0, hence the minus one.
    auto* cell = dynamic_cast<BsPrayPoolRender*>(page->TierCells()[static_cast<std::size_t>(tier - 1)]);
    ASSERT_TRUE(cell);
    // In a fetchable tier the button takes the place of the condition.
    EXPECT_TRUE(cell->GetChildByName("btn_fetch")->IsVisible());
    EXPECT_FALSE(cell->GetChildByName("layout_cond")->IsVisible());
    page->GetResultWnd()->Close();  // the result window lies over the page
    h.Step(2);
    // The second tree's last tier lies below its grid's view until the grid scrolls.
    engine::Node* grid = cell;
    while (grid && !dynamic_cast<engine::ScrollView*>(grid)) grid = grid->GetParent();
    if (grid) static_cast<engine::ScrollView*>(grid)->JumpToBottom();
    ASSERT_TRUE(h.Click(cell->GetChildByName("btn_fetch")));
    s = last();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->award_index, tier);
    EXPECT_EQ(s->oper_type, 2);
    EXPECT_EQ(s->oper_time, 1);
    // The icon opens the tier's tip.
    ASSERT_TRUE(h.Click(cell->GetChildByName("img_icon")));
    ASSERT_TRUE(TipsCtrl::Instance->GetPrayTreeTip());
    EXPECT_EQ(*TipsCtrl::Instance->GetPrayTreeTip(), cell->GetDataAs<BsPrayPoolTier>()->tips);
    ASSERT_TRUE(DescTip::Instance);
    EXPECT_TRUE(DescTip::Instance->IsOpen());
    // Closed before going on, so that the tip doesn't stay open over the next tree's page.
    DescTip::Instance->Close();
    h.Step(2);
    // The next tree then starts from a newly opened hub, not from a tab switch.
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(3);
  }
  // With the act closed nothing is sent.
  auto* page = OpenPage<BsPrayTreePage>(ID::PRAY_MONEY_TREE);
  ASSERT_TRUE(page);
  Entry(OT::DEL_ACT, ID::PRAY_MONEY_TREE, 4);
  h.Step(2);
  Requests();
  // Called directly, so the test covers the methods' own check of the act and not the state of the
  // buttons.
  page->OnPrayOneTime();
  page->OnPrayTenTime();
  EXPECT_FALSE(last());
}

TEST_F(BackStagePrayTreeTest, TheSecondTreesAnswersRedrawItsScoreAndTiersAndShowAPraysAwardsOnce) {
  OpenTrees();
  // The first tree gets counts of its own, 4 and 8, so that a second tree's answer stored in the
  // wrong place would show.
  Data(TreeData(ID::PRAY_MONEY_TREE, {}, 4));
  Data(TreeData(ID::PRAY_MONEY_TREE_2, {}, 1));
  auto* page = OpenPage<BsPrayTreePage>(ID::PRAY_MONEY_TREE_2);
  ASSERT_TRUE(page && page->GetResultWnd());
  // Looks the label up again on each call, so it gives the text as currently drawn. The record
  // with count 1 makes the score 1 * 3 = 3.
  auto score = [&] {
    auto* t = Hub()->GetNode<engine::Text>("txt_pray2_my_score");
    return t ? t->GetString() : "<none>";
  };
  // Takes an index from 0, so fetchable(1) asks about tier 2. Too few cells count as not
  // fetchable.
  auto fetchable = [&](std::size_t tier) {
    const std::vector<BaseRender*> cells = page->TierCells();
    return tier < cells.size() && cells[tier]->GetChildByName("btn_fetch")->IsVisible();
  };
  EXPECT_EQ(score(), "3");
  EXPECT_FALSE(fetchable(1));
  const std::size_t floats = SysMsgCtrl::Instance->GetTopRightTexts().size();

  // A pray's answer: the score, the tier states and the awards, shown in the result window once.
  BsActResult pray = Pray(ID::PRAY_MONEY_TREE_2, {1001, 1002}, {{1, 5}});
  // Adds the tier state that the Pray helper leaves out. Here the answer itself changes the tiers,
  // with no data record after it.
  BsPosState* st = pray.mutable_pray_tree()->add_awar_pool_state_t();
  st->set_pos(2);
  st->set_state(1);
  Result(pray);
  h.Step(3);
  EXPECT_EQ(score(), "33");
  EXPECT_TRUE(fetchable(1));
  ASSERT_TRUE(page->GetResultWnd()->IsOpen());
  EXPECT_EQ(page->GetResultWnd()->GetData().size(), 2u);
  // The answer did carry an extra award, so an unchanged number shows that this page ignores it.
  EXPECT_EQ(SysMsgCtrl::Instance->GetTopRightTexts().size(), floats) << "the second tree floats no extra awards";
  EXPECT_TRUE(data->Kind<BsPrayTreeKind>().GetPrayMoneyGetAwardsInfoTwo().empty()) << "shown once";
  EXPECT_EQ(data->Kind<BsPrayTreeKind>().GetPrayMoneyAllSerData(), (std::pair<std::int64_t, std::int64_t>{4, 8}))
      << "the first tree keeps its counts";
  // Its ten-more button prays ten times again.
  Requests();
  ASSERT_TRUE(h.Click(page->GetResultWnd()->GetNode("btn_award_ten_times")));
  const std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::PRAY_MONEY_TREE_2);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 1);
  EXPECT_EQ(sent[0].oper_time(), 2);
  page->GetResultWnd()->Close();
  h.Step(2);

  // A fetch's answer sets the score and the states too, and opens nothing.
  BsActResult fetch = Fetch(ID::PRAY_MONEY_TREE_2, 2, 2);
  // The fetch helper sets no score, so it is added here. The answer replaces the 33 from the pray
  // with 40 and moves tier 2 to state 2, which hides its button.
  fetch.mutable_pray_tree()->set_my_score(40);
  // The pointer now refers to the entry in the fetch message; the pray's entry has already been
  // delivered.
  st = fetch.mutable_pray_tree()->add_awar_pool_state_t();
  st->set_pos(2);
  st->set_state(2);
  Result(fetch);
  h.Step(3);
  EXPECT_EQ(score(), "40");
  EXPECT_FALSE(fetchable(1));
  EXPECT_FALSE(page->GetResultWnd()->IsOpen());
}

}  // namespace
