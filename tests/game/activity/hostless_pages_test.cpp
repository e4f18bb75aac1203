// The pages no window hosts yet, each on a test host: the achievement page's group order and
// reselection, the merit page's ranks, raise and ways, and the daily limited window's stamps,
// colours and times.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>
#include <string>

#include "achieve.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "exploit.pb.h"
#include "scene.pb.h"
#include "game/common/client_common_button_dic.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/activity/activity_achieve_page.h"
#include "game/activity/activity_daily_limited_view.h"
#include "game/activity/role_exploit_page.h"
#include "game/common/list_view.h"
#include "game/common/obj_attr.h"
#include "game/events/other_event_type.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/events/achievement_event_type.h"
#include "game/exploit/exploit_data.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/merit_way_tele.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/list_lead.h"
#include "support/offered_windows.h"
#include "support/page_host.h"
#include "support/scoped_named_table.h"

namespace {

// Puts a single page into a PageHost, since these pages have no window of their own. Host creates
// both and opens the view; Text reads a label through the host, and Role changes an attribute the
// page listens to.
class HostedPageTest : public InGameTest {
 protected:
  // The host goes first because its release still uses the page. The cross-server flag is global
  // and would leak into later tests, and the base class takes the game down last.
  void TearDown() override {
    host_.reset();
    page_.reset();
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  // The page outlives its host: the host's release lets the page go.
  template <class Page>
  Page& Host(int entry) {
    auto page = std::make_unique<Page>();
    // The typed reference is taken before the move. Moving a unique_ptr does not move the page
    // itself, so the reference stays valid for the host and the caller.
    Page& ref = *page;
    // A page held from an earlier call is destroyed here, so a test that hosts twice must reset
    // host_ beforehand, as the merit way test does.
    page_ = std::move(page);
    host_ = MakeView<PageHost>(entry, ref);
    host_->Open();
    h.Step(3);
    return ref;
  }
  void Role(int key, std::int64_t v) { RoleData::Instance->SetAttr(key, v); }
  std::string Text(const char* name) {
    auto* t = host_->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // Declared before host_ because members are destroyed in reverse order: without the explicit
  // resets, too, the host would go before its page.
  std::unique_ptr<TabPage> page_;
  ViewPtr<PageHost> host_;
};

// ---- achievements: a small catalogue of one achievement per group, through full states ----

void FullState(test_support::Harness& h, std::map<int, AchieveAwardState> states) {
  SCAchieveInfo info;
  // Each word carries four achievements, so 251 words cover ids 0 to 1003. Ids missing from states
  // are sent as zero bits, which means that a second call wipes whatever the first one reported.
  for (int w = 0; w < 251; ++w) {
    std::uint32_t word = 0;
    // An achievement has two neighbouring bits, finish and then reward. Id 5 falls in word 1 with
    // j = 1, so finish is bit 2 and reward bit 3: finished but unclaimed gives the word the value
    // 4.
    for (int j = 0; j < 4; ++j)
      if (auto it = states.find(4 * w + j); it != states.end())
        word |= static_cast<std::uint32_t>(it->second.finish) << (2 * j) | static_cast<std::uint32_t>(it->second.reward)
                                                                               << (2 * j + 1);
    info.add_reward_flag_t(word);
  }
  h.Push(info);
  h.Step();
}

// Keeps just the group numbers, in button order, for comparison with a plain list.
std::vector<int> Groups(const std::vector<AchieveGroupBtn>& btns) {
  std::vector<int> out;
  for (const auto& b : btns) out.push_back(b.type);
  return out;
}

// One definition in each of groups 1 to 8: id g - 1 in group g, group 3's for level 100.
void OnePerGroup(AchieveData& d) {
  d.SetDefinitionReader([](int id) -> std::optional<AchieveConfig> {
    // An empty result means that no such achievement exists, which bounds the catalogue to ids 0
    // to 7.
    if (id < 0 || id > 7) return std::nullopt;
    AchieveConfig c;
    c.id = id;
    c.groupId = id + 1;
    c.level = id == 2 ? 100 : 1;
    c.conds = {{id, 1}};
    return c;
  });
}

TEST_F(HostedPageTest, AchievementButtonsAreTheIndexedGroupsUpToSevenWithClaimsFirst) {
  OnePerGroup(*AchieveData::Instance);
  Role(OBJ_ATTR::CREATURE_LEVEL, 120);
  // The definitions and the level are in place already; the buttons still wait for the first state
  // from the server.
  EXPECT_TRUE(ActivityAchievePage::BuildButtons().empty()) << "before any state";
  // Id 4 is finished and not yet rewarded, so group 5 has a claim.
  FullState(h, {{4, {1, 0}}});
  // The group with a claim moves to the front and the rest keep their ascending order.
  EXPECT_EQ(Groups(ActivityAchievePage::BuildButtons()), (std::vector<int>{5, 1, 2, 3, 4, 6, 7}))
      << "group 5 has something to claim; group 8 is past the seventh";
  // Below group 3's level the group has no entry: the buttons stop before it.
  Role(OBJ_ATTR::CREATURE_LEVEL, 50);
  // The state is pushed again after the level change, so the groups are indexed anew for level 50.
  FullState(h, {{4, {1, 0}}});
  // Group 3 needs level 100. The list ends at that gap instead of skipping it, so group 5 is gone
  // as well in spite of its claim.
  EXPECT_EQ(Groups(ActivityAchievePage::BuildButtons()), (std::vector<int>{1, 2}));
}

TEST_F(HostedPageTest, TheLastClaimOfTheSelectedGroupReordersAndSelectsTheFirstButton) {
  OnePerGroup(*AchieveData::Instance);
  Role(OBJ_ATTR::CREATURE_LEVEL, 120);
  // Ids 1 and 5 can be claimed, which puts groups 2 and 6 ahead of the others with 2 in front.
  FullState(h, {{1, {1, 0}}, {5, {1, 0}}});
  ActivityAchievePage& page = Host<ActivityAchievePage>(13);
  host_->Flush();
  h.Step(2);
  ListView* btns = page.GetBtnList();
  ASSERT_NE(btns, nullptr);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(btns), 2) << "the first group button sits 2 inside its list";
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page.GetAchieveList()), 3) << "the first achievement sits 3 inside";
  const ClientCommonButtonDic::Entry* guide = ClientCommonButtonDic::Get(CommonButtonType::ACHIEVE_AWARD_LIST_VIEW);
  ASSERT_TRUE(guide && guide->element) << "the award list is a list for the tutorial";
  // The tutorial's index and the list's position both count from 1 and must lead to the same row.
  EXPECT_EQ(guide->element->GetGuideNodeByIndex(1), page.GetAchieveList()->GetItemAt(1));
  ASSERT_NE(btns->GetItemAt(1)->GetDataAs<AchieveGroupBtn>(), nullptr);
  EXPECT_EQ(btns->GetItemAt(1)->GetDataAs<AchieveGroupBtn>()->type, 2);
  EXPECT_EQ(page.GetCurrentType(), 2);
  // The click only sends a request. The achievement stays claimable until the result pushed below
  // confirms it.
  ASSERT_TRUE(h.Click(page.GetAchieveList()->GetItemAt(1)->FindDescendantByName("btn_achieve_claim")));
  const auto claims = h.Sent<CSAchieveRewardReq>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].achieve_id(), 1);
  SCAchieveRewardResult r;
  r.set_achieve_id(1);
  r.set_result(1);
  h.Push(r);
  h.Step();
  // Group 2 has nothing left after the result, so it falls back among the others. The page follows
  // the first button, not the group it was showing.
  EXPECT_EQ(page.GetCurrentType(), 6) << "group 6 now has the claim and comes first";
  EXPECT_EQ(page.GetCurrentBtnIndex(), 1);
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 77);
  // Read without a step in between: the label follows the attribute change directly.
  EXPECT_EQ(Text("txt_achieve_point"), "77");
  Globals().IS_ON_CROSSSERVER = true;
  // Group 6 is selected and still has its claim, so it is the cross-server flag that holds the
  // request back.
  h.Click(page.GetAchieveList()->GetItemAt(1)->FindDescendantByName("btn_achieve_claim"));
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>().size(), 1u) << "nothing claimed on a cross server";
}

// Two achievements in group 1 (ids 0 and 1), one in each of groups 2 and 3 (ids 2 and 3).
void TwoInGroupOne(AchieveData& d) {
  d.SetDefinitionReader([](int id) -> std::optional<AchieveConfig> {
    if (id < 0 || id > 3) return std::nullopt;
    AchieveConfig c;
    c.id = id;
    // Ids 0 and 1 share group 1, while ids 2 and 3 give their own number as the group. Group 1 can
    // thus lose one claim and still have another.
    c.groupId = id < 2 ? 1 : id;
    c.level = 1;
    c.conds = {{id, 1}};
    return c;
  });
}

TEST_F(HostedPageTest, APageBuiltBeforeTheStateGetsItsButtonsWithTheFirstState) {
  TwoInGroupOne(*AchieveData::Instance);
  Role(OBJ_ATTR::CREATURE_LEVEL, 120);
  // Hosted before any state on purpose of order: the button list exists but is empty, and the
  // state arriving next has to fill it without the page being opened again.
  ActivityAchievePage& page = Host<ActivityAchievePage>(13);
  ASSERT_NE(page.GetBtnList(), nullptr);
  EXPECT_EQ(page.GetBtnList()->GetCount(), 0) << "no state yet";
  FullState(h, {{2, {1, 0}}});
  EXPECT_GT(page.GetBtnList()->GetCount(), 0);
  EXPECT_EQ(page.GetCurrentType(), 2) << "the group with a claim first";
}

TEST_F(HostedPageTest, ClaimingOneOfTwoKeepsTheGroupAndTheReminderRedrawsEveryFlag) {
  TwoInGroupOne(*AchieveData::Instance);
  Role(OBJ_ATTR::CREATURE_LEVEL, 120);
  // Ids 0 and 1 give group 1 two claims and id 3 gives group 3 one, so group 1 leads and is
  // selected.
  FullState(h, {{0, {1, 0}}, {1, {1, 0}}, {3, {1, 0}}});
  ActivityAchievePage& page = Host<ActivityAchievePage>(13);
  host_->Flush();
  h.Step(2);
  ListView* btns = page.GetBtnList();
  ASSERT_TRUE(btns && btns->GetCount() >= 3);
  ASSERT_EQ(page.GetCurrentType(), 1);
  SCAchieveRewardResult r;
  r.set_achieve_id(0);
  r.set_result(1);
  // This settles id 0 only. With id 1 open, group 1 keeps its claim, its first position and the
  // selection.
  h.Push(r);
  h.Step(2);
  EXPECT_EQ(page.GetCurrentType(), 1) << "achievement 1 is still to claim";
  EXPECT_EQ(page.GetCurrentBtnIndex(), 1);
  // Group 3's claim goes without a rebuild: the reminder's change redraws its button's flag.
  auto flag = [&](int group) {
    // Searches by group number because the buttons are sorted by claims and a fixed position could
    // mean another group. A group that is not listed gives false.
    for (int i = 1; i <= btns->GetCount(); ++i)
      if (const auto* b = btns->GetItemAt(i)->GetDataAs<AchieveGroupBtn>(); b && b->type == group)
        return btns->GetItemAt(i)->FindDescendantByName("img_achieve_flag")->IsVisible();
    return false;
  };
  EXPECT_TRUE(flag(3));
  // Leaves id 1 as the only claim, so id 3 no longer has one. The reminder event that follows must
  // clear group 3's flag and keep group 1's.
  FullState(h, {{1, {1, 0}}});
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::AchieveAchievement), 0);
  h.Step();
  EXPECT_FALSE(flag(3));
  EXPECT_TRUE(flag(1));
}

// ---- merit: the shipped MeritoriousCfg, rank L costs 100 * L, 21 ranks ----

TEST_F(HostedPageTest, MeritRanksZeroTenElevenAndTheTop) {
  // Counted before hosting, so that the difference is what the page itself sends when it opens.
  const std::size_t asked = h.Sent<CSExploitDailyDataReq>().size();
  Host<RoleExploitPage>(14);
  EXPECT_EQ(h.Sent<CSExploitDailyDataReq>().size(), asked + 1) << "the page asks for the day's merit";
  auto lights = [&] {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += host_->GetNode("img_light_" + std::to_string(i))->IsVisible() ? 1 : 0;
    return n;
  };
  auto icon = [&] { return host_->GetNode<engine::ImageView>("img_iocn")->GetPath(); };
  struct Case {
    int level;
    std::int64_t value;
    int lights;
    const char* icon;
    const char* exp;
    double percent;
  };
  // The text and percentage refer to the next rank's cost: level 0 with 50 of 100 is 50 percent,
  // level 10 needs 1100 and level 11 needs 1200. At 21 there is no next rank, so the bar is full.
  // The lights run from 1 to 10 within a block of ten ranks and the icon changes with the block:
  // level 10 has ten lights and icon_1, level 11 one light and icon_2.
  const Case cases[] = {{0, 50, 0, "icon_1", "50/100", 50},
                        {10, 1100, 10, "icon_1", "1100/1100", 100},
                        {11, 0, 1, "icon_2", "0/1200", 0},
                        {21, 5, 1, "icon_3", "已达最高级", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The value is written before the level, so the redraw caused by the level already sees both.
    Role(OBJ_ATTR::ACTOR_MERITORIOUS_VALUE, c.value);
    Role(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL, c.level);
    EXPECT_EQ(lights(), c.lights);
    // The image path may carry a folder or an ending, so only the icon's name is searched for in
    // it.
    EXPECT_NE(icon().find(c.icon), std::string::npos) << icon();
    EXPECT_EQ(Text("txt_wudao_exp"), c.exp);
    EXPECT_DOUBLE_EQ(host_->GetNode<engine::LoadingBar>("prog_bg")->GetPercent(), c.percent);
  }
  EXPECT_EQ(Text("txt_2"), "已满级");
  Role(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL, 0);
  // Level 0 has no current rank, so the first label is empty while the second already names rank
  // 1.
  EXPECT_EQ(Text("txt_1"), "");
  EXPECT_EQ(Text("txt_2"), "士卒1星") << "level 0 shows the first rank as the next";
  // -1 marks that the day's count is not known yet, which keeps it apart from a real count of 0.
  EXPECT_EQ(Text("txt_exploit_count"), "-1") << "before the day's answer";
  SCIssueExploitDailyData daily;
  daily.set_daily_count(40);
  h.Push(daily);
  h.Step(2);
  // The label is read after this attribute change has redrawn the page with the answer's count.
  Role(OBJ_ATTR::ACTOR_MERITORIOUS_VALUE, 1);
  EXPECT_EQ(Text("txt_exploit_count"), "40");
}

TEST_F(HostedPageTest, TheMeritRaiseIsRefusedOnACrossServerAndWaysFollowTheCircle) {
  EXPECT_DOUBLE_EQ(RoleExploitPage::MeritPercent(0, 0), 100) << "a cost of 0 counts as reached";
  // A negative cost is treated as reached too, however large the merit value is.
  EXPECT_DOUBLE_EQ(RoleExploitPage::MeritPercent(INT64_MAX, -7), 100);
  RoleExploitPage& page = Host<RoleExploitPage>(14);
  Globals().IS_ON_CROSSSERVER = true;
  // The click itself succeeds, so the button stays usable on a cross server; its handler floats
  // the message and sends no request.
  ASSERT_TRUE(h.Click("btn_up_lv"));
  EXPECT_TRUE(h.Sent<CSExploitUpgradeReq>().empty());
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "跨服中无法进行此操作");
  Globals().IS_ON_CROSSSERVER = false;
  // The same click with the flag cleared sends the request, which shows that nothing else was in
  // the way.
  ASSERT_TRUE(h.Click("btn_up_lv"));
  EXPECT_EQ(h.Sent<CSExploitUpgradeReq>().size(), 1u);
  // The circle row (achievement 992, level 999) shows from circle 1 whatever the level.
  auto ways = [&] {
    std::vector<int> out;
    // Copies each entry out of the list's std::any; any_cast throws if the list holds another
    // type.
    for (const std::any& a : page.GetWayList()->GetDataList()) out.push_back(std::any_cast<ExploitWay>(a).achieveId);
    return out;
  };
  Role(OBJ_ATTR::CREATURE_LEVEL, 80);
  Role(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL, 1);
  // At level 80 and before the circle is raised, the row demanding level 999 is left out.
  EXPECT_EQ(ways(), (std::vector<int>{990, 991}));
  Role(OBJ_ATTR::ACTOR_CIRCLE, 1);
  // The ways are redrawn with the merit level, so it is raised to 2 after the circle has changed.
  Role(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL, 2);
  EXPECT_EQ(ways(), (std::vector<int>{990, 991, 992}));
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page.GetWayList()), 3) << "the first way sits 3 inside its list";
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page.GetAttrList()), 3) << "the first attribute sits 3 inside";
}

TEST_F(HostedPageTest, ChoosingAMeritWayTeleportsOrOpensItsWindowAndClosesTheHost) {
  // The daily-task way (991) leads to teleport 1 of the shipped table; a link naming a window
  // (403: the bag's compose tab) opens that window instead.
  test_support::OpenEveryWindow();
  Role(OBJ_ATTR::CREATURE_LEVEL, 80);
  struct Case {
    int tele;
    bool teleports;
  } cases[] = {{1, true}, {403, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tele);
    // Lives until the end of the round, so the changed link covers the redraw and the click.
    const test_support::MeritWayTele patched(c.tele);
    const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
    RoleExploitPage& page = Host<RoleExploitPage>(14);
    // The tele number serves here merely as a merit value that differs between the rounds.
    Role(OBJ_ATTR::ACTOR_MERITORIOUS_VALUE, c.tele);  // redraws the ways from the patched table
    ListView* list = page.GetWayList();
    ASSERT_TRUE(list);
    int row = 0;
    // Positions count from 1, so a row of 0 means that the way was not found. An item can be null
    // and is checked before its data is read.
    for (int i = 1; i <= list->GetCount(); ++i)
      if (const ExploitWay* way = list->GetItemAt(i) ? list->GetItemAt(i)->GetDataAs<ExploitWay>() : nullptr)
        if (way->achieveId == 991) row = i;
    ASSERT_GT(row, 0);
    ASSERT_TRUE(h.Click(list->GetItemAt(row)));
    h.Step(2);
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    // A teleport link adds exactly one request. A window link must add none, as it is resolved on
    // the client by opening the bag.
    ASSERT_EQ(sent.size() - before, c.teleports ? 1u : 0u);
    if (c.teleports) {
      EXPECT_EQ(sent.back().tele_id(), 1);
    }
    EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::Bag), !c.teleports);
    EXPECT_FALSE(host_->IsOpen()) << "the host closes either way";
    ViewManager::Instance->Close(ViewName::Bag);
    h.Step(2);
    // The host is dropped before the page it refers to, and both before the next round hosts a new
    // pair. The reference page is invalid from here on.
    host_.reset();
    page_.reset();
  }
}

// ---- daily limited window ----

ActivityOpenRecord Rec(int today, int open, int over, int lev, int max_num, bool all_day = false) {
  // A max_num of 0 describes an activity without a counted limit. The remaining fields keep their
  // defaults.
  ActivityOpenRecord r;
  r.is_open_today = today;
  r.is_open = open;
  r.is_over = over;
  r.is_lev = lev;
  r.act_max_num = max_num;
  r.is_all_day = all_day;
  return r;
}

// Works on bare records through static functions, so no window or running game is needed.
TEST(DayLimitedRender, StampsAndButtonByLevelCountAndTime) {
  using M = DayLimitedTypeRender::Marks;
  struct Case {
    ActivityOpenRecord r;
    M marks;
    const char* what;
  };
  // Equal to the first case apart from the notify mark and the one use remaining, and so expected
  // to add just the last mark.
  ActivityOpenRecord flagged = Rec(1, 1, 0, 1, 3);
  flagged.act_isNotify = true;
  flagged.act_remain_num = 1;
  // The marks read in the order join, not started, ended, not today, below level, flag. A counted
  // row that is over shows nothing at level but the ended mark below it, where ended also takes
  // the place of the below-level mark.
  const Case cases[] = {
      {Rec(1, 1, 0, 1, 3), M{true, false, false, false, false, false}, "counted, open"},
      {Rec(1, 0, 1, 1, 3), M{}, "counted and spent: neither join nor ended"},
      {Rec(1, 0, 0, 1, 3, true), M{}, "counted all-day: never not-started"},
      {Rec(1, 0, 0, 1, 3), M{false, true, false, false, false, false}, "counted, not yet"},
      {Rec(1, 1, 0, 1, 0), M{true, false, false, false, false, false}, "uncounted, open"},
      {Rec(1, 0, 1, 1, 0), M{false, false, true, false, false, false}, "uncounted, over"},
      {Rec(0, 0, 0, 1, 0), M{false, false, false, true, false, false}, "uncounted, not today"},
      {Rec(1, 1, 0, 0, 3), M{false, false, false, false, true, false}, "below the level"},
      {Rec(1, 0, 1, 0, 3), M{false, false, true, false, false, false}, "below the level, over"},
      {flagged, M{true, false, false, false, false, true}, "notified with uses spent"},
  };
  for (const Case& c : cases) EXPECT_EQ(DayLimitedTypeRender::MarksOf(c.r), c.marks) << c.what;
  // Not being today gives grey even though the record is open, and being over gives grey as well.
  // An open row is green at level and white below it.
  EXPECT_EQ(DayLimitedTypeRender::ColourOf(Rec(0, 1, 0, 1, 0)), COLOR3B::GRAY);
  EXPECT_EQ(DayLimitedTypeRender::ColourOf(Rec(1, 1, 0, 1, 0)), COLOR3B::BRIGHT_GREEN);
  EXPECT_EQ(DayLimitedTypeRender::ColourOf(Rec(1, 1, 0, 0, 0)), COLOR3B::WHITE);
  EXPECT_EQ(DayLimitedTypeRender::ColourOf(Rec(1, 0, 1, 1, 0)), COLOR3B::GRAY);
  // The step from one image to the next lies between 2 and 3. A rank outside the named pairs, such
  // as -1, falls through to rank_5.
  EXPECT_STREQ(DayLimitedTypeRender::RankImage(2), "rank_12");
  EXPECT_STREQ(DayLimitedTypeRender::RankImage(3), "rank_34");
  EXPECT_STREQ(DayLimitedTypeRender::RankImage(-1), "rank_5");
}

class DailyLimitedViewTest : public InGameTest {};

TEST_F(DailyLimitedViewTest, OneAndTwoLineTimesAndRewardCells) {
  ViewPtr<ActivityDailyLimitedView> v = MakeView<ActivityDailyLimitedView>();
  v->Open();
  h.Step(3);
  ASSERT_TRUE(v->IsLoaded());
  ListView* list = v->GetList();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->GetCount(), 0);
  auto* cond = dynamic_cast<engine::Text*>(list->GetItemAt(1)->FindDescendantByName("txt_lv_cond"));
  ASSERT_NE(cond, nullptr);
  // Checked before the list gets its own records below, since this text must come from the model.
  EXPECT_NE(cond->GetString(), "") << "the model's daily list fills the cells";
  ASSERT_NE(v->GetCurActData(), nullptr) << "position 1 is selected at load";
  // The list receives pointers to these records, so they must stay alive for as long as its rows
  // read them.
  ActivityOpenRecord one = Rec(1, 1, 0, 1, 0);
  one.act_timeDesc = "10:00-11:00";
  AwardRecord award;
  award.id = 2001;
  award.count = 3;
  one.act_showAwards = {award};
  ActivityOpenRecord two = Rec(1, 1, 0, 1, 0);
  two.act_timeDesc = "10:00-11:00\n20:00-21:00";
  list->SetDataList(std::vector<const ActivityOpenRecord*>{&one, &two});
  // Rich text is stored in segments, so they are joined to compare the wording regardless of how
  // it was split.
  auto plain = [](engine::Node* n) {
    std::string s;
    for (const auto& seg : dynamic_cast<engine::RichText*>(n)->GetElements()) s += seg.text;
    return s;
  };
  BaseRender* first = list->GetItemAt(1);
  BaseRender* second = list->GetItemAt(2);
  // A single time goes into the first field and a time with a line break into the second. The
  // field not in use must be blank, or both would show on top of one another's row.
  EXPECT_EQ(plain(first->FindDescendantByName("rich_open_time")), "10:00-11:00");
  EXPECT_EQ(plain(first->FindDescendantByName("rich_open_time_2")), "");
  EXPECT_EQ(plain(second->FindDescendantByName("rich_open_time")), "");
  EXPECT_NE(plain(second->FindDescendantByName("rich_open_time_2")), "");
  // The record has one award, so cell 1 is filled and cell 2 hidden. Cells count from 1 here.
  list->SelectIndex(1);
  h.Step(2);
  ASSERT_NE(v->GetRewardCell(1), nullptr);
  EXPECT_TRUE(v->GetRewardCell(1)->IsVisible());
  EXPECT_FALSE(v->GetRewardCell(2)->IsVisible());
  list->SelectIndex(2);
  h.Step(2);
  // The second record has no awards, so cell 1, visible for the previous selection, has to be
  // hidden again with the rest.
  for (int i = 1; i <= ActivityDailyLimitedView::kRewardCells; ++i)
    EXPECT_FALSE(v->GetRewardCell(i)->IsVisible()) << "no rewards hide all six";
}

}  // namespace
