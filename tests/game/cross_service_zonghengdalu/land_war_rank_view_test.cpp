// The land-war rank window and the award window: pages built per tab, redraws on answers,
// ranking rows, tab dots, inspection, reward tiers, the mineral claim and the award buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "browse.pb.h"
#include "config/named_tables.h"
#include "cross_service_zonghengdalu.pb.h"
#include "crossland_dailyrewd.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/cell/zong_heng_da_lu_rank_cells.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_rank_view.h"
#include "game/cross_service_zonghengdalu/page/zong_heng_da_lu_rank_pages.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"
#include "game/rune/rune_ctrl.h"
#include "kunshouzhidou.pb.h"
#include "runtime/format_text.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;

// One reward entry in the shape the config tables use. The count stays 1, so a test that needs a
// longer reward list repeats entries instead of raising a number.
json Award(int id) { return json{{"type", 0}, {"id", id}, {"count", 1}, {"bind", 1}}; }

// Each test plays the server: it pushes an answer, runs a frame and then reads the window's
// widgets by node name. Requests are checked the other way, through the list of sent messages,
// which also holds those sent before the test body began.
class LandWarRankTest : public InGameTest {
 protected:
  // Looked up on each call, so no pointer is stored across an open.
  CrossServiceZongHengDaLuRankView* view() {
    return h.Window<CrossServiceZongHengDaLuRankView>(ViewName::CrossServiceZongHengDaLuRankView);
  }
  // The step gives the opened tab a frame to build before its nodes are read. A failed assertion
  // here leaves this helper and not the calling test, so callers still check the view or the page
  // themselves.
  void OpenAt(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossServiceZongHengDaLuRankView, tab));
    h.Step();
  }
  // Pushes a ranking answer of the given type: 1 feeds the personal tab, 2 the camp tab and 3 the
  // mineral tab. Role ids restart on each call, so the first row is 101 in every answer, the
  // second 102 and so on.
  void Ranks(int type, std::vector<std::pair<std::optional<std::string>, std::int64_t>> rows) {
    SCZongHengDaLuRankInfo msg;
    msg.set_type(type);
    std::int64_t id = 100;
    for (auto& [name, merit] : rows) {
      auto* r = msg.add_rankarr();
      // An absent name leaves the field unset, while an empty string sets it to empty. The
      // personal and camp tests use these as two separate inputs.
      if (name) r->set_rolename(*name);
      r->set_roleid(++id);
      // Keeps team ids within 1 to 8. The first four rows get 6, 7, 8 and 1 (101 % 8 is 5, plus 1
      // gives 6), so a team id does not match its row number.
      r->set_teamid(static_cast<int>(id % 8) + 1);
      r->set_jungong(merit);
      // The same figure goes into both amount fields, so one helper can serve rankings that read
      // either of them.
      r->set_teamnum(merit);
    }
    h.Push(msg);
    h.Step();
  }
  // States follow the reward pages: 1 is claimable and 2 is claimed. The camp half defaults to
  // rank 0 and state 0, which lets a test move the personal standing alone.
  void Gift(int rank, int state, int team_rank = 0, int team_state = 0) {
    SCZongHengDaLuRankGiftInfo msg;
    auto* g = msg.mutable_rankgiftdata();
    g->set_myranknum(rank);
    g->set_myrankgiftstate(state);
    g->set_myteamranknum(team_rank);
    g->set_myteamrankstate(team_state);
    h.Push(msg);
    h.Step();
  }
  // The cast gives null when the tab holds a page of another class, so callers assert the pointer
  // before they use the page's grids or list. The view itself must already exist.
  template <class Page>
  Page* PageAt(int tab) {
    return dynamic_cast<Page*>(view()->GetPage(tab));
  }
  // Depth-first search that returns the first match, the root included. Rows of a list repeat the
  // same node names, so a check on one row has to start from that row's cell and not from the
  // window's root.
  static engine::Node* Find(engine::Node* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->GetName() == name) return root;
    for (const auto& c : root->GetChildren())
      if (engine::Node* n = Find(c.get(), name)) return n;
    return nullptr;
  }
  // A missing node, or one that is not a text, gives a marker instead of an empty string.
  // Expectations of "" therefore fail when the node is gone and pass only when a text is really
  // blank.
  static std::string TextOf(engine::Node* root, std::string_view name) {
    auto* t = dynamic_cast<engine::Text*>(Find(root, name));
    return t ? t->GetString() : "<none>";
  }
  // Entry 1 of the language text is the personal line and entry 2 the camp line. The tests pass 50
  // as the personal limit and 8 as the camp limit, and the rank as a string so that the unranked
  // wording fits the same slot.
  static std::string RankLine(int n, const std::string& rank, int limit) {
    return FormatText(Language::Get("KunShouZhiDou", "MyRankText", n).value_or(""), rank, limit);
  }
  // A personal rank 2 with score 120 and a camp rank 5 with score 3400, both claimable, in the
  // standing message Msg.
  template <class Msg>
  void Standing() {
    // The beast battle and the daily bounty answers share these field names, which is why one
    // template can fill either message.
    Msg mine;
    mine.mutable_myinfo()->set_myrank(2);
    mine.mutable_myinfo()->set_myscore(120);
    mine.mutable_myinfo()->set_giftstate(1);
    mine.mutable_myinfo()->set_myteamrank(5);
    mine.mutable_myinfo()->set_myteamscore(3400);
    mine.mutable_myinfo()->set_myteamgiftstate(1);
    h.Push(mine);
    h.Step();
  }
  // Presses the claims of the personal tier holding rank 2 and of the camp tier holding rank 5;
  // the (type, rewardType) of each request Req sent.
  template <class Req>
  std::vector<std::pair<int, int>> ClaimBoth(RankRewardPage* page) {
    // Requests sent earlier, such as the tab's own query, are counted first so that the result
    // holds just the two claims.
    const std::size_t before = h.Sent<Req>().size();
    // Non-fatal checks are needed here, because a fatal assertion cannot be used in a function
    // that returns a value. Grid 1 holds the first personal tier and grid 4 the camp tiers after
    // the first, so item 1 of each is the tier for ranks 2 and 5.
    EXPECT_TRUE(h.Click(Find(page->GetGrid(1)->GetItemAt(1), "getBtn")));
    EXPECT_TRUE(h.Click(Find(page->GetGrid(4)->GetItemAt(1), "getBtn")));
    std::vector<std::pair<int, int>> out;
    const auto sent = h.Sent<Req>();
    for (std::size_t i = before; i < sent.size(); ++i) out.emplace_back(sent[i].type(), sent[i].rewardtype());
    return out;
  }
  // Both score lines show the standing's own scores; the first-place rows of the personal and the
  // camp tiers carry their titles.
  void ExpectScoresAndTitles(RankRewardPage* page) {
    // The node names come from the page, since several reward tabs share this window and each has
    // its own set of labels. Entry 1 of the text is the personal score and entry 2 the camp score.
    EXPECT_EQ(TextOf(view()->GetRootNode(), page->NodeName("myScoreText")),
              FormatText(Language::Get("KunShouZhiDou", "MyTeamScoreText", 1).value_or("?"), 120));
    EXPECT_EQ(TextOf(view()->GetRootNode(), page->NodeName("teamScoreText")),
              FormatText(Language::Get("KunShouZhiDou", "MyTeamScoreText", 2).value_or("?"), 3400));
    // Grids 1 and 3 are the first-place grids, personal and camp. Each pairs with the title image
    // expected on its row.
    const struct {
      int grid;
      const char* title;
    } firsts[] = {{1, "text7"}, {3, "text8"}};
    for (const auto& f : firsts) {
      // Guards the row lookup below: an empty grid would otherwise be reported as a missing image.
      ASSERT_GT(page->GetGrid(f.grid)->GetCount(), 0) << f.grid;
      auto* one = dynamic_cast<engine::ImageView*>(Find(page->GetGrid(f.grid)->GetItemAt(1), "oneBg"));
      ASSERT_TRUE(one && one->IsVisible()) << f.grid;
      EXPECT_EQ(one->GetPath(), ResPath::GetCrossActivityPath(f.title)) << f.grid;
    }
  }
  // A missing node counts as not shown, the same as a hidden one. A check for false therefore says
  // nothing about whether the node exists.
  static bool Shown(engine::Node* root, std::string_view name) {
    engine::Node* n = Find(root, name);
    return n && n->IsVisible();
  }
};

TEST_F(LandWarRankTest, OpeningAtTabFiveBuildsOnlyThatPage) {
  OpenAt(TabIndex::zonghengdalu_rank_page5);
  ASSERT_NE(view(), nullptr);
  // Page objects can be fetched before their tab was ever shown, so building is a separate state
  // to test. Tabs 1 and 2 hold ranking pages, while 3, 5 and 6 hold reward pages.
  EXPECT_TRUE(PageAt<RankRewardPage>(5)->IsBuilt());
  EXPECT_FALSE(PageAt<CrossServiceZongHengDaLuRankPage>(1)->IsBuilt());
  EXPECT_FALSE(PageAt<CrossServiceZongHengDaLuRankPage>(2)->IsBuilt());
  EXPECT_FALSE(PageAt<RankRewardPage>(3)->IsBuilt());
  EXPECT_FALSE(PageAt<RankRewardPage>(6)->IsBuilt());
  const auto q = h.Sent<CSReqGetKunShouZhiDouReward>();
  // Type 0 is the query for the standing, as opposed to type 1, which claims. The bound is a
  // minimum, and the last entry is the one examined because the tab's request comes after the
  // login's.
  ASSERT_GE(q.size(), 2u) << "the login's and the tab's";
  EXPECT_EQ(q.back().type(), 0);
  EXPECT_TRUE(h.Sent<CSReqSendZongHengDaLuRank>().empty()) << "no ranking page asked";
}

TEST_F(LandWarRankTest, TheBeastBattleTabNamesTheUnrankedAndClaimsThePersonalAndCampTiers) {
  OpenAt(TabIndex::zonghengdalu_rank_page5);
  auto* page = PageAt<RankRewardPage>(5);
  // Grids 1 and 4 are the ones the claims at the end press, so they are checked before any row is
  // reached.
  ASSERT_TRUE(page && page->GetGrid(1) && page->GetGrid(4));
  // Before any standing: both rank lines name the unranked, and no tier offers a claim.
  const std::string none = Language::Text("KunShouZhiDou", "NoOnRankText");
  EXPECT_EQ(TextOf(view()->GetRootNode(), page->NodeName("myRankNum")), RankLine(1, none, 50));
  EXPECT_EQ(TextOf(view()->GetRootNode(), page->NodeName("teamRankNum")), RankLine(2, none, 8));
  // All four grids are walked, personal and camp, because rank 0 lies in no tier and must not
  // match the first one by accident.
  for (int g = 1; g <= 4; ++g)
    for (BaseRender* row : page->GetGrid(g)->GetAllItems()) EXPECT_FALSE(Shown(row, "getBtn")) << g;

  Standing<SCKunShouZhiDouMyInfo>();
  EXPECT_EQ(TextOf(view()->GetRootNode(), page->NodeName("myRankNum")), RankLine(1, "2", 50));
  ExpectScoresAndTitles(page);
  // The first number is the request type, 1 for a claim. The second picks the reward: 1 for the
  // personal tier and 2 for the camp tier.
  EXPECT_EQ(ClaimBoth<CSReqGetKunShouZhiDouReward>(page), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}))
      << "personal, then camp";
}

TEST_F(LandWarRankTest, TheDailyBountyTabAsksOnShowAndClaimsThePersonalAndCampTiers) {
  // Counted before the window opens, so a request already sent at login does not upset the exact
  // count below.
  const std::size_t asked = h.Sent<CSReqGetCrossDailyRewdReward>().size();
  OpenAt(TabIndex::zonghengdalu_rank_page6);
  auto* page = PageAt<RankRewardPage>(6);
  ASSERT_TRUE(page && page->GetGrid(1) && page->GetGrid(4));
  const auto q = h.Sent<CSReqGetCrossDailyRewdReward>();
  ASSERT_EQ(q.size(), asked + 1) << "the tab asks its standing when shown";
  // A query has type 0 and carries reward type 1. A personal claim has the same reward type, so
  // the two differ in the first number alone.
  EXPECT_EQ(std::pair(q.back().type(), q.back().rewardtype()), std::pair(0, 1));
  EXPECT_EQ(TextOf(view()->GetRootNode(), page->NodeName("teamRankNum")),
            RankLine(2, Language::Text("KunShouZhiDou", "NoOnRankText"), 8));

  Standing<SCCrossDailyRewdMyInfo>();
  EXPECT_EQ(TextOf(view()->GetRootNode(), page->NodeName("myRankNum")), RankLine(1, "2", 50));
  // The camp line goes from the unranked wording to the number 5 with the same limit of 8, which
  // shows that the one answer refreshed both lines.
  EXPECT_EQ(TextOf(view()->GetRootNode(), page->NodeName("teamRankNum")), RankLine(2, "5", 8));
  ExpectScoresAndTitles(page);
  EXPECT_EQ(ClaimBoth<CSReqGetCrossDailyRewdReward>(page), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}))
      << "personal, then camp";
}

TEST_F(LandWarRankTest, ARankingTabAsksAndRedrawsOnEveryRankAnswer) {
  OpenAt(TabIndex::zonghengdalu_rank_page1);
  auto* page = PageAt<CrossServiceZongHengDaLuRankPage>(1);
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(h.Sent<CSReqSendZongHengDaLuRank>().size(), 1u);
  EXPECT_EQ(h.Sent<CSReqSendZongHengDaLuRank>()[0].type(), 1);
  EXPECT_EQ(page->GetList()->GetCount(), 0) << "empty before the first answer";
  Ranks(1, {{"甲", 90}, {"乙", 80}});
  EXPECT_EQ(page->GetList()->GetCount(), 2);
  // The row count would stay at 2 whether or not the page redrew, so the redraw counter is what
  // proves that the second answer reached it.
  const int redraws = page->GetRedraws();
  Ranks(2, {{"", 1}});
  EXPECT_EQ(page->GetRedraws(), redraws + 1) << "a camp answer redraws the personal tab";
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  // The list keeps its rows as type-erased values. The pointer form of the cast gives null on a
  // different type, so the row type named here has to match the one the page stores.
  const auto* first = std::any_cast<ZhdlRankRow>(&page->GetList()->GetDataList()[0]);
  EXPECT_EQ(first->row.roleName, "甲") << "with its own list unchanged";
}

TEST_F(LandWarRankTest, PersonalRowsShowMedalsForTheFirstThreeAndNumbersAfter) {
  OpenAt(TabIndex::zonghengdalu_rank_page1);
  // The second row has no name on purpose. It sits at a medal place, which separates having a
  // place from having a role to show.
  Ranks(1, {{"甲", 90}, {std::nullopt, 80}, {"丙", 70}, {"丁", 60}});
  ListView* list = PageAt<CrossServiceZongHengDaLuRankPage>(1)->GetList();
  ASSERT_EQ(list->GetCount(), 4);
  const struct {
    int row;
    bool medal;
    const char* number;
  } cases[] = {{1, true, ""}, {2, false, ""}, {3, true, ""}, {4, false, "4"}};
  for (const auto& c : cases) {
    BaseRender* cell = list->GetItemAt(c.row);
    EXPECT_EQ(Shown(cell, "rankMedal"), c.medal) << c.row;
    EXPECT_EQ(TextOf(cell, "rankNum"), c.number) << c.row;
  }
  // Colours are hex strings without a leading mark. Place 4 gets the shared colour for everything
  // after the third place.
  EXPECT_EQ(CrossServiceZongHengDaLuRankPersonalCell::ColourAt(2), "ff37d2");
  EXPECT_EQ(CrossServiceZongHengDaLuRankPersonalCell::ColourAt(4), "feffe6");
  EXPECT_EQ(TextOf(list->GetItemAt(2), "roleName"), "") << "no name, nothing drawn";
}

TEST_F(LandWarRankTest, ACampRowWithoutLeaderShowsZanWu) {
  OpenAt(TabIndex::zonghengdalu_rank_page2);
  // An empty leader name gets a placeholder word on the camp tab, unlike a personal row, where a
  // missing name leaves the label blank.
  Ranks(2, {{"", 10}, {"统领", 9}});
  ListView* list = PageAt<CrossServiceZongHengDaLuRankPage>(2)->GetList();
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(TextOf(list->GetItemAt(1), "roleName"), "暂无");
  EXPECT_EQ(TextOf(list->GetItemAt(2), "roleName"), "统领");
}

TEST_F(LandWarRankTest, OnlyTheFourRewardTabsCarryDots) {
  OpenAt(TabIndex::zonghengdalu_rank_page1);
  // The three pushes light tabs 3, 4 and 5 in turn, each from its own message. Nothing is sent for
  // tab 6, so its dot has to stay dark.
  Gift(3, 1);
  SCZongHengDaLuMyMineralData mineral;
  mineral.mutable_mymineraldata()->set_getstate(1);
  h.Push(mineral);
  SCKunShouZhiDouMyInfo kszd;
  kszd.mutable_myinfo()->set_giftstate(1);
  h.Push(kszd);
  h.Step();
  Tabbar* bar = view()->GetTabbar().GetBar();
  ASSERT_NE(bar, nullptr);
  // Tab numbers and toggle positions are separate things, so the tab is mapped to its position in
  // the bar before the toggle is read.
  const auto dot = [&](int tab) { return bar->GetToggleByIndex(view()->GetTabbar().PositionOf(tab))->GetRemind(); };
  EXPECT_FALSE(dot(1));
  EXPECT_FALSE(dot(2));
  EXPECT_TRUE(dot(3));
  EXPECT_TRUE(dot(4));
  EXPECT_TRUE(dot(5));
  EXPECT_FALSE(dot(6));
  // The same rank with state 2 instead of 1. Tab 4 is checked again afterwards, because a gift
  // answer must not touch the mineral dot.
  Gift(3, 2);
  EXPECT_FALSE(dot(3)) << "a claimed gift clears its dot";
  EXPECT_TRUE(dot(4));
}

TEST_F(LandWarRankTest, AnInspectionAfterARefillAsksTheClickedRowsRunes) {
  OpenAt(TabIndex::zonghengdalu_rank_page1);
  Ranks(1, {{"甲", 90}, {"乙", 80}});
  ListView* list = PageAt<CrossServiceZongHengDaLuRankPage>(1)->GetList();
  ASSERT_TRUE(h.Click(Find(list->GetItemAt(1), "seeBtn")));
  ASSERT_EQ(h.Sent<CSGetOtherOneEquipInfo>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGetOtherOneEquipInfo>()[0].role_name(), "甲");
  // The answer to the inspection arrives after the row was refilled, so the role has to be
  // remembered from the moment of the click. The name tells the two apart: both pushes number
  // their first row 101.
  Ranks(1, {{"戊", 50}});  // the clicked cell now shows another role
  SCOtherRoleEquipList answer;
  answer.mutable_vo()->set_name("甲");
  h.Push(answer);
  h.Step();
  // The rune request needs the role id from the ranking row, as the equipment answer pushed here
  // carries just a name.
  const RuneCtrl::OtherRole& rune = RuneCtrl::Instance->GetOtherRole();
  EXPECT_EQ(rune.kind, 1);
  EXPECT_EQ(rune.role_id, 101);
  EXPECT_EQ(rune.name, "甲");
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Browse));
}

TEST_F(LandWarRankTest, ASimpleRowOpensTheSimpleBrowseAndNamesAreColouredByPlace) {
  OpenAt(TabIndex::zonghengdalu_rank_page1);
  SCZongHengDaLuRankInfo msg;
  msg.set_type(1);
  for (int k = 1; k <= 5; ++k) {
    auto* r = msg.add_rankarr();
    r->set_rolename("名" + std::to_string(k));
    r->set_roleid(200 + k);
    // Amounts fall from 99 to 95 along with the row order, so place and row number agree.
    r->set_jungong(100 - k);
    // One simple row among ordinary ones, so the window that opens has to be chosen from the
    // clicked row's own flag.
    r->set_is_simple(k == 2);
  }
  h.Push(msg);
  h.Step();
  ListView* list = PageAt<CrossServiceZongHengDaLuRankPage>(1)->GetList();
  ASSERT_EQ(list->GetCount(), 5);
  const struct {
    int row;
    // Places 1 to 3 have a colour each. Row 5 stands for the later places, and its value is the
    // same colour as feffe6 written in channels.
    engine::Color3B colour;
  } places[] = {{1, {0xff, 0xec, 0x85}}, {2, {0xff, 0x37, 0xd2}}, {3, {0x52, 0xbb, 0xff}}, {5, {0xfe, 0xff, 0xe6}}};
  for (const auto& p : places) {
    auto* name = dynamic_cast<engine::Text*>(Find(list->GetItemAt(p.row), "roleName"));
    ASSERT_TRUE(name) << p.row;
    EXPECT_EQ(name->GetTextColor(), p.colour) << p.row;
  }
  ASSERT_TRUE(h.Click(Find(list->GetItemAt(2), "seeBtn")));
  ASSERT_EQ(h.Sent<CSGetOtherOneEquipInfo>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGetOtherOneEquipInfo>()[0].role_name(), "名2");
  SCOtherRoleEquipList answer;
  answer.mutable_vo()->set_name("名2");
  h.Push(answer);
  h.Step();
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::SimpleBrowse)) << "a simple row";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Browse));
}

// Replaces the shipped reward table with a small one, so that tiers, needs and limits are numbers
// the tests choose. The window and page code is the same as in the parent fixture's tests.
class LandWarRewardTest : public LandWarRankTest {
 protected:
  void SetUp() override {
    LandWarRankTest::SetUp();
    // A fatal failure in the parent's set-up returns from that function alone, so it has to be
    // asked for here before going on.
    if (HasFatalFailure()) return;
    // A tier covers the ranks a to b, both ends included. Its rewards sit one level deeper than
    // the name suggests: a list with one entry, which holds the reward list.
    const auto tier = [](int a, int b, std::vector<int> ids) {
      json awards = json::array();
      for (int id : ids) awards.push_back(Award(id));
      return json{{"cond", {a, b}}, {"awards", {{{"award", awards}}}}};
    };
    // Personal tiers are 1-3, 4-10 and 11-50, camp tiers 1-3 and 4-8. The 4-10 tier has six
    // rewards, more than the tier row shows.
    land_.Set(std::make_shared<const json>(
        json{{"PlayerRankAward",
              {tier(1, 3, {1231, 1232}), tier(4, 10, {1231, 1232, 2281, 3250, 1231, 1232}), tier(11, 50, {2281})}},
             {"CampRankAward", {tier(1, 3, {1231}), tier(4, 8, {1232})}},
             {"PlayerRankAwardNeed", 500},
             {"CampRankAwardNeed", 3000},
             {"MineCampRankAward", json::array({{{"awards", {{{"award", {Award(2281)}}}}}}})},
             {"MineCampRankLimit", 100}}));
  }
  // n one-reward tiers of ten ranks each from rank `first`, as each of the lists `keys`.
  void ManyTiers(const std::vector<std::string>& keys, int n, int first) {
    json tiers = json::array();
    // With n = 8 and first = 4 the tiers run 4-13, 14-23 and so on to 74-83. With n = 10 and first
    // = 1 they run 1-10 to 91-100.
    for (int k = 0; k < n; ++k)
      tiers.push_back(json{{"cond", {first + 10 * k, first + 9 + 10 * k}}, {"awards", {{{"award", {Award(2281)}}}}}});
    // Works on a copy of the table now in place, so the needs and limits from the set-up stay and
    // just the named lists change. Both callers do this before they open a window.
    json doc = *NamedTables::Get("CrossCampLandConfig");
    for (const std::string& key : keys) doc[key] = tiers;
    land_.Set(std::make_shared<const json>(doc));
  }
  // A member and not a local of the set-up, so that the replacement table lasts through the test
  // body.
  ScopedNamedTable land_{"CrossCampLandConfig"};
};

TEST_F(LandWarRewardTest, TheClaimControlSitsOnlyOnTheTierHoldingTheRank) {
  OpenAt(TabIndex::zonghengdalu_rank_page3);
  auto* page = PageAt<RankRewardPage>(3);
  ASSERT_TRUE(page && page->GetGrid(1) && page->GetGrid(2));
  // Rank 0 is spelled out as unranked on the personal line but printed as a plain 0 on the camp
  // line. The 500 is the need from the replacement table.
  EXPECT_EQ(TextOf(view()->GetRootNode(), "myRankNum"), "我的排名：未上榜（军功500以上可领）") << "rank 0";
  EXPECT_EQ(TextOf(view()->GetRootNode(), "teamRankNum"), "阵营排名：0");
  EXPECT_EQ(TextOf(view()->GetRootNode(), "teamScoreText"), "阵营军势需达：3000") << "the need, not the score";
  // Rank 7 falls in the 4-10 tier, so the claim belongs to the first row of the second grid and to
  // no other row.
  Gift(7, 1);
  ASSERT_EQ(page->GetGrid(1)->GetCount(), 1) << "1-3 in the first-place grid";
  ASSERT_EQ(page->GetGrid(2)->GetCount(), 2);
  BaseRender* first = page->GetGrid(1)->GetItemAt(1);
  // The first tier shows a title image in place of its range, so its range text is blank, while
  // the next row spells out its own.
  EXPECT_EQ(TextOf(first, "rankNumText"), "");
  EXPECT_TRUE(Shown(first, "oneBg"));
  EXPECT_FALSE(Shown(first, "getBtn"));
  auto* four_ten = dynamic_cast<RankRewardTierCell*>(page->GetGrid(2)->GetItemAt(1));
  ASSERT_NE(four_ten, nullptr);
  EXPECT_EQ(TextOf(four_ten, "rankNumText"), "4-10");
  ASSERT_TRUE(Shown(four_ten, "getBtn"));
  EXPECT_FALSE(Shown(page->GetGrid(2)->GetItemAt(2), "getBtn"));
  int cells = 0;
  // Counts the visible cells over the full number the row owns, so spare cells that should be
  // hidden are included in the check.
  for (int n = 1; n <= RankRewardTierCell::kCells; ++n) cells += four_ten->GetItemCell(n)->IsVisible() ? 1 : 0;
  EXPECT_EQ(cells, 4) << "six rewards show four";

  ASSERT_TRUE(h.Click(Find(four_ten, "getBtn")));
  const auto claims = h.Sent<CSReqSendZongHengDaLuRankGift>();
  // The last request is the one read, since the page's own query goes out as the same message with
  // type 0. Type 1 claims the personal gift.
  EXPECT_EQ(claims.back().type(), 1);
  Gift(7, 2);
  // The cell is fetched again after the answer, because a pointer taken before a redraw need not
  // belong to the grid any more.
  four_ten = dynamic_cast<RankRewardTierCell*>(page->GetGrid(2)->GetItemAt(1));
  EXPECT_FALSE(Shown(four_ten, "getBtn"));
  EXPECT_TRUE(Shown(four_ten, "getPic")) << "state 2 is the claimed image";
}

TEST_F(LandWarRewardTest, TheDownArrowFollowsTheOtherTiersGridsScrolling) {
  // Starting at rank 4 leaves no first-place tier, so all eight rows land in the second grid, the
  // one whose arrow is tested.
  ManyTiers({"PlayerRankAward"}, 8, 4);
  OpenAt(TabIndex::zonghengdalu_rank_page3);
  auto* page = PageAt<RankRewardPage>(3);
  ASSERT_TRUE(page && page->GetGrid(2));
  engine::ScrollView* sv = page->GetGrid(2)->GetView();
  engine::Node* arrow = view()->GetNode("downPic1");
  ASSERT_TRUE(sv && arrow);
  // Without this overflow a jump would move nothing and the arrow checks would prove nothing.
  ASSERT_GT(sv->GetInnerContainerSize().height, sv->GetContentSize().height) << "eight tiers scroll";
  // No frame is run between a jump and its check, so the arrow has to follow the scrolling at once
  // and not on a later update.
  sv->JumpToBottom();
  EXPECT_FALSE(arrow->IsVisible()) << "the last row in view";
  // The camp grid's arrow is its own.
  view()->GetNode("downPic2")->SetVisible(true);
  sv->JumpToTop();
  EXPECT_TRUE(arrow->IsVisible()) << "rows wait below";
  EXPECT_TRUE(view()->GetNode("downPic2")->IsVisible());
}

TEST_F(LandWarRewardTest, TheMineralClaimSitsOnTheRecordsRowOnly) {
  OpenAt(TabIndex::zonghengdalu_rank_page4);
  auto* page = PageAt<CrossServiceZongHengDaLuMineralPage>(4);
  ASSERT_TRUE(page && page->GetList());
  // The rows get team ids 6, 7, 8 and 1 from the helper. None of them is 3, so the claim expected
  // on row 3 below must come from the row's position.
  Ranks(3, {{std::nullopt, 300}, {std::nullopt, 200}, {std::nullopt, 100}, {std::nullopt, 50}});
  const auto mine = [&](int team, int state) {
    SCZongHengDaLuMyMineralData m;
    m.mutable_mymineraldata()->set_myteamid(team);
    m.mutable_mymineraldata()->set_getstate(state);
    m.mutable_mymineraldata()->set_mynum(42);
    h.Push(m);
    h.Step();
  };
  mine(3, 1);
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(Shown(page->GetList()->GetItemAt(row), "btn_get"), row == 3) << row;
  // The minimum line names the table's limit.
  auto* need = dynamic_cast<engine::RichText*>(Find(view()->GetRootNode(), "mineral_min_need"));
  ASSERT_TRUE(need);
  std::string plain;
  // A rich text is a run of segments, so the visible line is put together before it is compared
  // with the format stripped of its markup.
  for (const auto& seg : need->GetElements()) plain += seg.text;
  EXPECT_EQ(plain, test_support::MarkupPlain(FormatText(Language::Text("ZongHengDalu", "MineralMinGetText"), 100)));
  EXPECT_EQ(need->GetParent(), Find(view()->GetRootNode(), "minNeed"));
  // The row's reward cells stand 60 apart, 5 below the strip's origin.
  for (int k = 1; k <= 3; ++k) {
    // The cells sit at x = 0, 60 and 120. The parent is checked first, because the positions are
    // relative to the strip of the row.
    engine::Node* cell = Find(page->GetList()->GetItemAt(1), "mineral_award_" + std::to_string(k));
    ASSERT_TRUE(cell) << k;
    EXPECT_EQ(cell->GetParent(), Find(page->GetList()->GetItemAt(1), "itemPane")) << k;
    EXPECT_DOUBLE_EQ(cell->GetPosition().x, 60.0 * (k - 1)) << k;
    EXPECT_DOUBLE_EQ(cell->GetPosition().y, -5) << k;
  }
  EXPECT_EQ(TextOf(view()->GetRootNode(), "myTeamNum"), "42");
  // State 2 swaps the button for the claimed image on the same row, so both nodes are checked.
  mine(3, 2);
  EXPECT_TRUE(Shown(page->GetList()->GetItemAt(3), "img_hasGet"));
  EXPECT_FALSE(Shown(page->GetList()->GetItemAt(3), "btn_get"));
  // Team 9 is beyond the four rows. A claimable state must then show no button at all, instead of
  // falling back to some row.
  mine(9, 1);
  for (int row = 1; row <= 4; ++row) EXPECT_FALSE(Shown(page->GetList()->GetItemAt(row), "btn_get")) << row;
}

TEST_F(LandWarRewardTest, TheAwardWindowAsksOnceAndKeepsItsScrollOnAnswers) {
  auto* awards = h.Window<CrossServiceZongHengDaLuAwardsView>(ViewName::CrossServiceZongHengDaLuAwardsView);
  ASSERT_NE(awards, nullptr);
  // Taken before the window opens, since the gift request may already have been sent; exactly one
  // more is expected.
  const std::size_t before = h.Sent<CSReqSendZongHengDaLuRankGift>().size();
  awards->Open();
  h.Step();
  EXPECT_EQ(h.Sent<CSReqSendZongHengDaLuRankGift>().size(), before + 1);
  ASSERT_TRUE(awards->GetGrid() && awards->GetButtonList());
  EXPECT_EQ(awards->GetButtonList()->GetCount(), 2) << "the personal and the camp tiers";
  // This window does not split off the first-place tier the way the rank tab does, so the count is
  // the full three.
  EXPECT_EQ(awards->GetGrid()->GetCount(), 3) << "every personal tier in one grid";
  EXPECT_EQ(TextOf(awards->GetRootNode(), "myRankNum"), "我的排名：未上榜（军功500以上可领）");
  EXPECT_EQ(TextOf(awards->GetRootNode(), "myScoreText"), "我的军功：0");
  // Personal rank 2 is claimable and camp rank 5 is already claimed, so just the first button may
  // carry a tip.
  Gift(2, 1, 5, 2);
  EXPECT_EQ(TextOf(awards->GetRootNode(), "myRankNum"), "我的排名：2（军功500以上可领）");
  auto btn_tip = [&](int n) { return Shown(awards->GetButtonList()->GetItemAt(n), "btnTips"); };
  EXPECT_TRUE(btn_tip(1));
  EXPECT_FALSE(btn_tip(2));
  engine::ScrollView* sv = awards->GetGrid()->GetView();
  sv->SetInnerContainerPosition({0, sv->GetInnerContainerPosition().y + 40});
  // Read back after the move, so the comparison uses the position the scroll view really kept,
  // whatever it did with the requested one.
  const double scrolled = sv->GetInnerContainerPosition().y;
  // The state changes from 1 to 2, so this answer gives the window something to redraw while the
  // grid is scrolled.
  Gift(2, 2, 5, 2);
  EXPECT_EQ(sv->GetInnerContainerPosition().y, scrolled) << "an answer keeps the scroll";
  ASSERT_TRUE(h.Click(awards->GetButtonList()->GetItemAt(2)));
  EXPECT_EQ(awards->GetPageIndex(), 2);
  EXPECT_EQ(awards->GetGrid()->GetCount(), 2) << "the camp tiers";
  EXPECT_EQ(TextOf(awards->GetRootNode(), "myRankNum"), "阵营排名：5");
  // The camp page shows the needed amount in the score line, while the personal page shows the
  // player's own score there.
  EXPECT_EQ(TextOf(awards->GetRootNode(), "myScoreText"), "阵营军势需达：3000");
  // Its own layout: 58-high tiers and its own close, none of the rank tab's grids.
  EXPECT_EQ(awards->GetGrid()->GetItemAt(1)->GetContentSize().height, 58);
  EXPECT_EQ(awards->GetNode("downPic1"), nullptr);
  ASSERT_TRUE(h.Click(awards->GetNode("btn_close_window")));
  h.Step();
  EXPECT_FALSE(awards->IsOpen());
}

// Ten tiers a list: both scroll in the grid, and both lists are as long, so only the choice moves it.
TEST_F(LandWarRewardTest, ChoosingAnAwardButtonShowsItsTiersFromTheTop) {
  // Equal lengths matter: a change in content height could shift the position by itself and hide
  // whether the choice reset it.
  ManyTiers({"PlayerRankAward", "CampRankAward"}, 10, 1);
  auto* awards = h.Window<CrossServiceZongHengDaLuAwardsView>(ViewName::CrossServiceZongHengDaLuAwardsView);
  ASSERT_NE(awards, nullptr);
  awards->Open();
  h.Step();
  ASSERT_TRUE(awards->GetGrid() && awards->GetButtonList());
  engine::ScrollView* sv = awards->GetGrid()->GetView();
  // The opening position is recorded and used as the meaning of top, so the test does not depend
  // on the sign or size of the offset.
  const double top = sv->GetInnerContainerPosition().y;
  ASSERT_GT(sv->GetInnerContainerSize().height, sv->GetContentSize().height) << "ten tiers scroll";
  sv->JumpToBottom();
  // Makes sure that the jump really left the top. Otherwise the check after the click would pass
  // without any reset.
  ASSERT_NE(sv->GetInnerContainerPosition().y, top);
  ASSERT_TRUE(h.Click(awards->GetButtonList()->GetItemAt(2)));
  EXPECT_EQ(sv->GetInnerContainerPosition().y, top) << "camp tiers from the top";
  sv->JumpToBottom();
  // The way back is tested as well, again from the bottom, so the reset is not tied to the first
  // change of page.
  ASSERT_TRUE(h.Click(awards->GetButtonList()->GetItemAt(1)));
  EXPECT_EQ(sv->GetInnerContainerPosition().y, top) << "personal tiers from the top";
}

}  // namespace
