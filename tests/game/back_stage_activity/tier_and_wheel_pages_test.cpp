// The shared page helpers, the recharge and spend tier pages and the score wheels.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/list_view.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/rotation.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_daily_charge_page.h"
#include "game/back_stage_activity/back_stage_ladder_pages.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_kind_pages.h"
#include "game/back_stage_activity/back_stage_rising_wheel_pages.h"
#include "game/back_stage_activity/back_stage_wheel_pages.h"
#include "game/back_stage_activity/kinds/score_wheel_kind.h"
#include "game/bag/item_data.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/time/time_ctrl.h"
#include "runtime/status.h"
#include "runtime/time_util.h"
#include "support/resized_placeholder.h"
#include "support/zone_scope.h"
#include "time.pb.h"
#include "support/list_lead.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Feeds hand-built server messages to the activity pages and reads back their lists, labels,
// buttons, red dots and sent requests. A typical case opens an act, configures it, opens the hub
// on that act's tab, sends data or a result and then moves the clock, because scrolls, spins and
// countdowns run on time. The act id doubles as the hub's tab number. Reading the requests empties
// them, so cases throw away earlier ones before the step they measure. The fixtures build on one
// another, with hub and ladder helpers in the base and the grade and wheel messages in the derived
// ones.
ItemDataWrapper Item(int id) {
  ItemDataWrapper w;
  w.item_id = id;
  w.num = 1;
  // The standard item is looked up only while the ItemData instance exists; without it stdItem
  // keeps its default.
  if (ItemData::Instance) w.stdItem = ItemData::Instance->GetItemConfig(id);
  return w;
}

// ---- Helpers ----

TEST(BackStagePageHelpersTest, PrependCappedPutsTheMessagesLastFirstAndDropsTheOldest) {
  // Rows are in message order, oldest first, so want begins with them reversed, followed by what
  // was held.
  struct Case {
    std::vector<char> held;
    std::vector<char> rows;
    int cap;
    std::vector<char> want;
  };
  // In the second case the merged list c, b, a, x, y is one over the cap of 4 and loses y from its
  // end. With a cap of 3 the message alone fills the list and the held entries go. An empty
  // message leaves the list as it was, and a negative cap gives an empty list.
  const Case cases[] = {
      {{'x', 'y'}, {'a', 'b', 'c'}, 10, {'c', 'b', 'a', 'x', 'y'}},
      {{'x', 'y'}, {'a', 'b', 'c'}, 4, {'c', 'b', 'a', 'x'}},
      {{'x', 'y', 'z'}, {'a', 'b', 'c'}, 3, {'c', 'b', 'a'}},
      {{'x'}, {}, 1, {'x'}},
      {{'x'}, {'a'}, -1, {}},
  };
  for (const Case& c : cases) {
    // PrependCapped edits the list it is given, so each case works on a copy of its constant row.
    std::vector<char> list = c.held;
    PrependCapped(list, c.rows, c.cap);
    EXPECT_EQ(list, c.want) << "cap " << c.cap;
  }
}

TEST(BackStagePageHelpersTest, NormaliseRotationFoldsIntoOneTurnWithoutAVisibleChange) {
  // 725 loses two turns and becomes 5, while -30 gains one and becomes 330. The range is half
  // open, so 360 itself becomes 0. NaN and infinity have no place in a turn and become 0 as well.
  const std::pair<double, double> cases[] = {{0, 0},    {45, 45},       {725, 5}, {-30, 330},   {360, 0},
                                             {-720, 0}, {1e-17, 1e-17}, {NAN, 0}, {INFINITY, 0}};
  for (const auto& [from, want] : cases) {
    auto n = engine::MakeRef<engine::Node>();
    n->SetRotation(from);
    engine::NormaliseRotation(*n);
    // The bounds are checked apart from the wanted value because a result such as -1e-10 would
    // pass the 1e-9 tolerance below and still lie outside the turn.
    EXPECT_GE(n->GetRotation(), 0) << from;
    EXPECT_LT(n->GetRotation(), 360) << from;
    EXPECT_NEAR(n->GetRotation(), want, 1e-9) << from;
  }
}

// Base for the page cases: it opens the hub on an act's tab and builds four-tier ladder
// configurations and messages. Both the act entry and the ladder messages carry command id 7, and
// the two have to stay equal.
class BackStagePagesTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  // A failed ASSERT leaves only this helper, not the test that called it, so callers still check
  // the page pointer they fetch afterwards.
  void OpenHub(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, tab));
    h.Step(5);
    ASSERT_EQ(Hub()->GetShowIndex(), tab);
  }
  template <class Page>
  Page* PageOf(int tab) {
    // The cast gives null when the tab holds another kind of page. The layout check near the end
    // relies on that to tell the page families apart.
    return dynamic_cast<Page*>(Hub()->GetPage(tab));
  }
  // Four tiers with thresholds 100 to 400 and one award each. The end is in seconds, so a case can
  // place it just ahead of the server's clock.
  static std::string LadderCfg(std::int64_t end) {
    return "{act_name = 'l', end_time = " + std::to_string(end) +
           ", config = {Gold = {100, 200, 300, 400}, Rewards = {{{type = 0, id = 1001, count = 1}},"
           "{{type = 0, id = 1002, count = 1}}, {{type = 0, id = 1003, count = 1}}, {{type = 0, id = 1001, count = "
           "2}}}}}";
  }
  // The index in states plus one becomes the tier's position, so {0, 1, 0, 1} makes tiers 2 and 4
  // claimable. The default count of 150 lies between the first two thresholds.
  static BsActData Ladder(int act, std::vector<int> states, std::int64_t count = 150) {
    BsActData d;
    d.set_act_id(act);
    d.set_cmd_id(7);
    d.mutable_ladder()->set_count(count);
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsPosState* s = d.mutable_ladder()->add_state_t();
      s->set_pos(static_cast<int>(i) + 1);
      s->set_state(states[i]);
    }
    return d;
  }
  // The act is entered first, then configured, and only then is the hub opened. No ladder data is
  // sent here, so the list is still empty until the test calls Data. The default end lies far
  // ahead, so the countdown does not run out during a test.
  void OpenLadder(int act, std::int64_t end = 4102444800) {
    OpenActs({{act, 7}});
    Config(act, 7, LadderCfg(end));
    OpenHub(act);
  }
  std::string TextNode(std::string_view name) {
    auto* t = Hub()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // As a member it is set after the base fixture's constructor and before SetUp, and it lasts as
  // long as the test object.
  const test_support::ZoneScope zone_{"UTC"};
};

TEST_F(BackStagePagesTest, AwardRowReusesItsCellsAndShowsExactlyTheGradesAwards) {
  auto parent = engine::MakeRef<engine::Node>();
  AwardRow row;
  row.Create(parent.get(), 300, 100, 100, {.cell_w = 80, .gap = 8, .effect = "7"});
  // Five awards make the row build five cells, which gives the shorter list that follows something
  // to reuse.
  row.SetAwards({Item(1001), Item(1002), Item(1003), Item(1001), Item(1002)});
  ASSERT_EQ(row.Cells().size(), 5u);
  // The address is kept to show that the second call fills the same cell object instead of
  // building a new one.
  const BaseCell* first = row.Cells()[0].get();
  row.SetAwards({Item(1003), Item(1002), Item(1001)});
  EXPECT_EQ(row.Cells()[0].get(), first);
  EXPECT_EQ(row.ShownCount(), 3);
  // Three cells of 80 with two gaps of 8 make 3 * 80 + 2 * 8 = 256, and each cell starts 80 + 8 =
  // 88 after the one before it. The two cells left over from the first list do not count towards
  // the width.
  EXPECT_DOUBLE_EQ(row.Container()->GetContentSize().width, 256);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(row.Cells()[i]->GetPosition().x, 88.0 * i);
  row.SetAwards({});  // an empty list leaves the row
  EXPECT_EQ(row.ShownCount(), 3);

  // With remove_extras a shorter list takes the surplus cells out of both the vector and the
  // container. The row above keeps its cells and only shows fewer of them.
  AwardRow removing;
  removing.Create(parent.get(), 0, 0, 1, {.remove_extras = true});
  removing.SetAwards({Item(1001), Item(1002)});
  removing.SetAwards({Item(1003)});
  EXPECT_EQ(removing.Cells().size(), 1u);
  EXPECT_EQ(removing.Container()->GetChildren().size(), 1u);
  // Both rows hang under the same parent, so it is empty only once both have taken their
  // containers away.
  row.Delete();
  removing.Delete();
  EXPECT_TRUE(parent->GetChildren().empty());
}

// ---- Tier pages ----

TEST_F(BackStagePagesTest, TheTierListScrollsToTheFirstClaimableTierAfterAFifthOfASecond) {
  OpenLadder(ID::ACCUMULATE_RECHARGE);
  auto* page = PageOf<BackStageActAccumuChargePage>(ID::ACCUMULATE_RECHARGE);
  ASSERT_TRUE(page && page->GetList());
  h.Advance(0.3);  // the set-up's own scroll, before data
  // With no tiers to look through, the set-up's scroll goes to row 1.
  EXPECT_EQ(page->LastScrollTarget(), 1);
  EXPECT_EQ(page->GetList()->GetCount(), 0);

  // Tiers 2 and 4 can both be claimed, and the scroll must pick the first of them, 2.
  Data(Ladder(ID::ACCUMULATE_RECHARGE, {0, 1, 0, 1}));
  EXPECT_EQ(page->GetList()->GetCount(), 4);
  EXPECT_TRUE(page->IsScrollPending());
  // The clock moves in two parts, 0.1 s and then 0.15 s, to read the target on both sides of the
  // 0.2 s delay.
  h.Advance(0.1);
  EXPECT_EQ(page->LastScrollTarget(), 1) << "scrolled before 0.2 s";
  h.Advance(0.15);
  EXPECT_EQ(page->LastScrollTarget(), 2);
  EXPECT_FALSE(page->IsScrollPending());

  // Tier 3 claimable, then none within 0.2 s: one scroll, to 3.
  Data(Ladder(ID::ACCUMULATE_RECHARGE, {2, 2, 1, 0}));
  h.Advance(0.1);
  // The second message comes while the scroll to tier 3 is still waiting. It must neither replace
  // the target with 1 nor restart the delay: 0.25 s after the first message the scroll is done,
  // although only 0.15 s have passed since the second.
  Data(Ladder(ID::ACCUMULATE_RECHARGE, {2, 2, 2, 0}));
  h.Advance(0.15);
  EXPECT_EQ(page->LastScrollTarget(), 3);
  EXPECT_FALSE(page->IsScrollPending());
  h.Advance(0.3);
  // The further 0.3 s would let a second scroll run if the later message had queued one, and its
  // target would then be 1.
  EXPECT_EQ(page->LastScrollTarget(), 3);

  // A missing list and an empty one are treated alike, and both fall back to the first row.
  EXPECT_EQ(BsLadderPage::TargetPosition(nullptr), 1);
  const std::vector<BsLadderTier> none;
  EXPECT_EQ(BsLadderPage::TargetPosition(&none), 1);
}

TEST_F(BackStagePagesTest, ThreeTierListsStartEachFillAtTheirTopTheRechargeOneStaysWhereItWas) {
  // Twelve tiers, more than a list shows; tier 10 claimable, so the delayed scroll moves it down.
  std::string gold, rewards;
  // Thresholds run from 100 to 1200, and the award count equals the tier number. The trailing
  // commas are valid in a Lua table.
  for (int i = 1; i <= 12; ++i) {
    gold += std::to_string(100 * i) + ",";
    rewards += "{{type = 0, id = 1001, count = " + std::to_string(i) + "}},";
  }
  const std::string cfg =
      "{act_name = 'l', end_time = 4102444800, config = {Gold = {" + gold + "}, Rewards = {" + rewards + "}}}";
  std::vector<int> states(12, 0);
  // Index 9 is position 10, because Ladder numbers positions from 1.
  states[9] = 1;
  // The to_top flag says where the list must stand right after a second fill: at its top, or at
  // the place it had been scrolled to.
  struct Case {
    int act;
    bool to_top;
    const char* layout;
  };
  for (const Case& c :
       {Case{ID::ACCUMULATE_RECHARGE, false, "layout_recharge"}, Case{ID::ACCUMULATE_SPEND, true, "layout_consume"},
        Case{ID::DAILY_CHARGE, true, "layout_daily_recharge"}, Case{ID::DAILY_SPEND, true, "layout_daily_consume"}}) {
    SCOPED_TRACE(c.act);
    OpenActs({{c.act, 7}});
    Config(c.act, 7, cfg);
    OpenHub(c.act);
    auto* page = PageOf<BsLadderPage>(c.act);
    ASSERT_TRUE(page && page->GetList() && page->GetList()->GetView());
    engine::ListView* view = page->GetList()->GetView();
    ASSERT_TRUE(view->GetParent());
    EXPECT_EQ(view->GetParent()->GetName(), c.layout);
    // The set-up's scroll has to be over before data arrives, or it would still be waiting when
    // the measured one is asked for.
    h.Advance(0.3);  // the set-up's own scroll
    Data(Ladder(c.act, states));
    h.Advance(0.3);
    ASSERT_EQ(page->LastScrollTarget(), 10);
    const double scrolled = view->GetInnerContainerPosition().y;
    // This is the inner container's offset with the first row at the top of the view. For
    // instance, a view 400 high over 1200 of content gives -800.
    const double top = view->GetContentSize().height - view->GetInnerContainerSize().height;
    // If the list had not left its top, both outcomes below would be the same number and the
    // to_top cases would prove nothing.
    ASSERT_GT(std::abs(scrolled - top), 1.0) << "the scroll moved the list";
    // The same states are sent again and the position is read before the clock moves, so the
    // fill's own effect is seen apart from the delayed scroll.
    Data(Ladder(c.act, states));
    EXPECT_NEAR(view->GetInnerContainerPosition().y, c.to_top ? top : scrolled, 1e-6) << "right after the fill";
    h.Advance(0.3);
    EXPECT_NEAR(view->GetInnerContainerPosition().y, scrolled, 1e-6) << "the delayed scroll comes back to tier 10";
    // The hub is closed so that the next act opens it afresh on its own tab.
    Hub()->Close();
    h.Step(3);
  }
}

TEST_F(BackStagePagesTest, EachTierListsRowsTakeTheSizeOfTheirLayoutPlaceholder) {
  struct Case {
    int act;
    const char* ph;
  };
  const Case cases[] = {{ID::ACCUMULATE_RECHARGE, "ph_recharge_item"},
                        {ID::ACCUMULATE_SPEND, "ph_spend_item"},
                        {ID::DAILY_CHARGE, "ph_daily_recharge_item"},
                        {ID::DAILY_SPEND, "ph_daily_spend_item"}};
  // The hub keeps the layouts it built: every placeholder is changed before its first build.
  std::vector<std::unique_ptr<ResizedPlaceholder>> resized;
  // The resized placeholders stay in the vector until the test ends, so the changed sizes hold
  // through each of the openings below.
  for (const Case& c : cases)
    resized.push_back(std::make_unique<ResizedPlaceholder>("backstage_activity_ui_cfg", c.ph, 530, 124));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ph);
    OpenLadder(c.act);
    auto* page = PageOf<BsLadderPage>(c.act);
    ASSERT_TRUE(page && page->GetList());
    // Two tiers are enough, since only the first row is measured.
    Data(Ladder(c.act, {0, 1}));
    BaseRender* row = page->GetList()->GetItemAt(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetContentSize().width, 530);
    EXPECT_EQ(row->GetContentSize().height, 124);
    engine::Node* bg = row->GetChildByName("row_bg");
    ASSERT_TRUE(bg);
    // The background is 4 narrower than the row, 530 - 4 = 526, and stands at half the row's
    // height, 124 / 2 = 62.
    EXPECT_EQ(bg->GetContentSize().width, 526) << "the background follows the row";
    EXPECT_EQ(bg->GetPosition().y, 62);
    Hub()->Close();
    h.Step(3);
  }
}

TEST_F(BackStagePagesTest, TheTimeLabelKeepsItsLastTextOnceTheActHasEnded) {
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // The act ends 3 s from now, so the 4.5 s advance below passes the end and the timer must have
  // stopped by then.
  OpenLadder(ID::DAILY_CHARGE, now + 3);
  auto* page = PageOf<BackStageActDailyAccChargePage>(ID::DAILY_CHARGE);
  ASSERT_TRUE(page);
  Data(Ladder(ID::DAILY_CHARGE, {1, 0, 0, 0}, 180));
  EXPECT_EQ(TextNode("txt_daily_recharge_num"), "180");
  const std::string shown = TextNode("text_daily_recharge_time");
  EXPECT_FALSE(shown.empty());
  EXPECT_TRUE(page->IsTimerRunning());
  h.Advance(4.5);
  EXPECT_FALSE(page->IsTimerRunning());
  const std::string last = TextNode("text_daily_recharge_time");
  EXPECT_FALSE(last.empty());
  // Data that arrives after the end still updates the amount, here from 180 to 250, but must not
  // rewrite the time label or bring its countdown back.
  Data(Ladder(ID::DAILY_CHARGE, {1, 1, 0, 0}, 250));
  h.Advance(1.5);
  EXPECT_EQ(TextNode("text_daily_recharge_time"), last);
  EXPECT_EQ(TextNode("txt_daily_recharge_num"), "250");
}

TEST_F(BackStagePagesTest, TheGoButtonsCloseTheHubAndOpenTheirShop) {
  struct Case {
    int act;
    const char* button;
    std::string_view target;
  };
  const Case cases[] = {{ID::ACCUMULATE_RECHARGE, "btn_recharge_1", ViewName::ChargePlatForm},
                        {ID::ACCUMULATE_SPEND, "btn_recharge_2", ViewName::Shop}};
  for (const Case& c : cases) {
    OpenLadder(c.act);
    // The capture has to exist before the click, because the opening it causes may show only as a
    // log line.
    engine::logging::Capture cap;
    ASSERT_TRUE(h.Click(c.button)) << c.button;
    h.Step(3);
    EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity)) << c.button;
    // The shop window is not built here: opening it logs that no window has its name.
    EXPECT_TRUE(ViewManager::Instance->IsOpen(c.target) ||
                cap.Contains("no window registered as [" + std::string(c.target) + "]"))
        << c.button;
    // Closing the target keeps a window opened by this case from staying up into the next one.
    ViewManager::Instance->Close(c.target);
    h.Step(3);
  }
}

// ---- Daily recharge grade ----

class BackStageDailyGradeTest : public BackStagePagesTest {
 protected:
  // Three grades: five awards, then three, then one.
  static constexpr const char* kCfg =
      "{act_name = 'd', end_time = 4102444800, config = {Gold = {60, 300, 900}, Rewards = {"
      "{{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1}, {type = 0, id = 1003, count = 1},"
      " {type = 0, id = 1001, count = 2}, {type = 0, id = 1002, count = 2}},"
      "{{type = 0, id = 1003, count = 1}, {type = 0, id = 1002, count = 1}, {type = 0, id = 1001, count = 1}},"
      "{{type = 0, id = 1001, count = 9}}}}}";
  // The grade picks the threshold and award list by position, so grade 2 means 300 and three
  // awards. The state is the claim state of that grade alone.
  static BsActData Grade(int grade, int state) {
    BsActData d;
    d.set_act_id(ID::DAILY_RECHARGE);
    d.set_cmd_id(7);
    d.mutable_daily_recharge()->set_grade(grade);
    d.mutable_daily_recharge()->set_state(state);
    return d;
  }
  // Unlike OpenLadder, this sends the data before the hub opens, so the page's first drawing
  // already has a grade to show.
  void OpenGrade(int grade, int state) {
    OpenActs({{ID::DAILY_RECHARGE, 7}});
    Config(ID::DAILY_RECHARGE, 7, kCfg);
    Data(Grade(grade, state));
    OpenHub(ID::DAILY_RECHARGE);
  }
  BackStageDailyChargePage* Page() { return PageOf<BackStageDailyChargePage>(ID::DAILY_RECHARGE); }
};

TEST_F(BackStageDailyGradeTest, TheGradesStateNamesItsImageItsButtonAndWhatAClickDoes) {
  // One row gives the image, the button's two looks and the effect of a click. Enabled and grey
  // are separate because a claimed grade can have a disabled button that still looks bright.
  struct Case {
    int grade, state;
    const char* image;
    bool enabled, grey;
    bool claims;  // else a click on an enabled button opens the recharge shop
  };
  // State 0 leads to the shop and state 1 claims. In state 2 the button is disabled, but it turns
  // grey only for grade 3, the last of the three; after grade 2 it stays bright.
  const Case cases[] = {
      {1, 0, "res/xui/vip/text_bg.png", true, false, false},
      {1, 1, "res/xui/common/stamp_14.png", true, false, true},
      {2, 2, "res/xui/common/stamp_47.png", false, false, false},
      {3, 2, "res/xui/common/stamp_47.png", false, true, false},
  };
  OpenGrade(1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "grade " << c.grade << " state " << c.state);
    Data(Grade(c.grade, c.state));
    h.Step(2);
    auto* img = Hub()->GetNode<engine::ImageView>("img_recharge");
    auto* btn = Hub()->GetNode<engine::Button>("btn_charge_every_day");
    ASSERT_TRUE(img && btn);
    EXPECT_EQ(img->GetPath(), c.image);
    EXPECT_EQ(btn->IsEnabled(), c.enabled);
    EXPECT_EQ(btn->IsBright(), !c.grey);
    // Empties the request list so that the checks below see only what this click sends.
    Requests();
    engine::logging::Capture cap;
    // The click's result is not asserted, because two of the cases click a disabled button and
    // expect nothing to happen.
    h.Click("btn_charge_every_day");
    h.Step(2);
    const std::vector<CSBackStageActivityReq> sent = Requests();
    const bool shop = ViewManager::Instance->IsOpen(ViewName::ChargePlatForm) ||
                      cap.Contains("no window registered as [ChargePlatForm]");
    // The hub stays open behind the shop here, whereas the tier pages' go buttons close it.
    EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity));
    EXPECT_EQ(shop, c.enabled && !c.claims);
    if (c.claims) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].handle_type(), OT::ACT_HANDLE);
      EXPECT_EQ(sent[0].cmd_id(), 7);
      // The claim carries the grade as its award index, so grade 1 sends 1.
      EXPECT_EQ(sent[0].award_index(), c.grade);
    } else {
      EXPECT_TRUE(sent.empty());
    }
    // A shop left open would still count as opened in the next case, where the click may have to
    // do nothing.
    ViewManager::Instance->Close(ViewName::ChargePlatForm);
    h.Step(2);
  }
}

TEST_F(BackStageDailyGradeTest, AGradeOfFiveAwardsThenOneOfThreeShowsExactlyThreeInARowAndARebuildLeavesNothing) {
  OpenGrade(1, 0);
  BackStageDailyChargePage* page = Page();
  ASSERT_TRUE(page && page->GetTargetBar());
  // The first grade has five awards, so five cells exist before the shorter list arrives.
  EXPECT_EQ(page->Awards().ShownCount(), 5);
  EXPECT_EQ(page->GetTargetBar()->GetNumber(), 60);
  Data(Grade(2, 0));
  h.Step(2);
  EXPECT_EQ(page->GetTargetBar()->GetNumber(), 300);
  ASSERT_EQ(page->Awards().ShownCount(), 3);
  // Three cells of 80 and two gaps of 8 give 256. A width still based on five cells would be 432
  // and put the row off centre.
  EXPECT_DOUBLE_EQ(page->Awards().Container()->GetContentSize().width, 256);
  const double xs[] = {0, 88, 176};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(page->Awards().Cells()[i]->GetPosition().x, xs[i]);
    EXPECT_TRUE(page->Awards().Cells()[i]->IsVisible());
  }
  // The surplus cells may stay in the row for later use, but they must be hidden. The loop simply
  // does nothing if the row keeps none.
  for (std::size_t i = 3; i < page->Awards().Cells().size(); ++i) EXPECT_FALSE(page->Awards().Cells()[i]->IsVisible());
  // The row stands 70 above the claim button.
  engine::Node* btn = Hub()->GetNode("btn_charge_every_day");
  ASSERT_TRUE(btn);
  EXPECT_DOUBLE_EQ(page->Awards().Container()->GetPosition().y, btn->GetPosition().y + 70);

  engine::Node* layout = Hub()->GetNode("layout_charge_everyday");
  ASSERT_TRUE(layout);
  // The layout belongs to the hub and outlives the page's release, so its child count shows what
  // the page added and took away.
  const std::size_t children = layout->GetChildren().size();
  page->DeleteMe();
  EXPECT_FALSE(page->HasWindow());
  EXPECT_FALSE(page->GetTargetBar());
  EXPECT_LT(layout->GetChildren().size(), children);
  // A data event while released reaches nothing.
  Data(Grade(3, 1));
  page->InitPage(Hub());
  h.Step(2);
  // The count must return to exactly what it was: a higher one means the release left nodes
  // behind, a lower one that the set-up did not build them again.
  EXPECT_EQ(layout->GetChildren().size(), children);
  // The released page did not see the last message, but the activity data kept it. Setting the
  // page up again therefore shows grade 3, with one award and 900, without a new message.
  EXPECT_EQ(page->Awards().ShownCount(), 1);
  EXPECT_EQ(page->GetTargetBar()->GetNumber(), 900);
  // The lookup by tag has to find the new bar; an old one left under the same tag could be
  // returned in its place.
  EXPECT_EQ(layout->GetChildByTag(BackStageDailyChargePage::kNumberBarTag), page->GetTargetBar());
}

// The same release and set-up as for the daily grade, with a list and a timer instead of an award
// row.
TEST_F(BackStagePagesTest, ATierPageSetUpAgainLeavesNothingOfItsFirstSetUp) {
  OpenLadder(ID::DAILY_SPEND);
  Data(Ladder(ID::DAILY_SPEND, {1, 0, 0, 0}));
  auto* page = PageOf<BackStageActDailyAccConsumePage>(ID::DAILY_SPEND);
  ASSERT_TRUE(page && page->GetList());
  engine::Node* layout = Hub()->GetNode("layout_daily_consume");
  ASSERT_TRUE(layout);
  const std::size_t children = layout->GetChildren().size();
  page->DeleteMe();
  // The list and the timer must both be gone after the release, so that neither acts on a page
  // without a window.
  EXPECT_FALSE(page->GetList());
  EXPECT_FALSE(page->IsTimerRunning());
  page->InitPage(Hub());
  h.Step(2);
  EXPECT_EQ(layout->GetChildren().size(), children);
  ASSERT_TRUE(page->GetList());
  // No data is sent after the second set-up, so the four rows come from the ladder data held
  // outside the page.
  EXPECT_EQ(page->GetList()->GetCount(), 4);
}

// ---- Score wheels ----

class BackStageWheelTest : public BackStagePagesTest {
 protected:
  // Builds fourteen items with icons 101 to 114, more than the twelve cells the luck turn has. The
  // cost is the score one turn takes and save is the most records kept.
  static std::string WheelCfg(int cost, int save, std::int64_t end = 4102444800) {
    std::string items;
    for (int i = 1; i <= 14; ++i) items += "{icon = " + std::to_string(100 + i) + "},";
    return "{act_name = 'w', act_desc = 'desc', end_time = " + std::to_string(end) +
           ", config = {everyPlayCosumeScore = " + std::to_string(cost) + ", saveCount = " + std::to_string(save) +
           ", itemList = {" + items + "}}}";
  }
  // Names go in oldest first, and each record holds one piece of item 1001. The command id 9 has
  // to match the one OpenWheel enters.
  static BsActData WheelData(int act, std::int64_t score, std::vector<std::string> names) {
    BsActData d;
    d.set_act_id(act);
    d.set_cmd_id(9);
    d.mutable_score_wheel()->set_cur_yb_score(score);
    for (const std::string& n : names) {
      BsDrawWin* w = d.mutable_score_wheel()->add_record_list();
      w->set_player_name(n);
      w->set_item_id(1001);
      w->set_num(1);
    }
    return d;
  }
  // Operations 1 and 3 answer a single and a ten-fold turn and carry a place, while 2 answers the
  // end of a spin and brings only the score.
  static BsActResult Turn(int act, int oper, int place, std::int64_t score = 0) {
    BsActResult r;
    r.set_act_id(act);
    r.set_cmd_id(9);
    r.mutable_score_wheel()->set_oper_type(oper);
    r.mutable_score_wheel()->set_awar_idx(place);
    r.mutable_score_wheel()->set_cur_yb_score(score);
    return r;
  }
  // Enters and configures the act but leaves the hub closed, so the data cases run without a page.
  void OpenWheel(int act, int cost = 10, int save = 5, std::int64_t end = 4102444800) {
    OpenActs({{act, 9}});
    Config(act, 9, WheelCfg(cost, save, end));
  }
  // Takes the requests since the last read and keeps the operation of those that act on an
  // activity. A request with no operation set shows as -1 instead of passing for a real number. A
  // call whose result is dropped serves to clear the list.
  std::vector<int> Opers() {
    std::vector<int> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r.has_oper_type() ? r.oper_type() : -1);
    return out;
  }
  static std::vector<std::string> Names(const std::vector<BsDrawWinRec>& recs) {
    std::vector<std::string> out;
    for (const BsDrawWinRec& r : recs) out.push_back(r.player_name);
    return out;
  }
};

TEST_F(BackStageWheelTest, RecordsGoInFrontNewestFirstAndTheListKeepsItsSaveCount) {
  OpenWheel(ID::YB_WHEEL, 10, 4);
  // The message lists y before x, so x is the newer and stands in front.
  Data(WheelData(ID::YB_WHEEL, 3, {"y", "x"}));
  EXPECT_EQ(Names(data->Kind<BsScoreWheelKind>().GetYBWheelRecordList()), (std::vector<std::string>{"x", "y"}));
  // Three new records on top of two make c, b, a, x, y. The save count of 4 then drops y, the
  // oldest.
  Data(WheelData(ID::YB_WHEEL, 3, {"a", "b", "c"}));
  EXPECT_EQ(Names(data->Kind<BsScoreWheelKind>().GetYBWheelRecordList()),
            (std::vector<std::string>{"c", "b", "a", "x"}));
  // A bad name is made valid text at the handler.
  Data(WheelData(ID::YB_WHEEL, 3, {std::string("\xff\xfe", 2)}));
  // The two bytes are not valid UTF-8, yet the record is kept with a readable name, and the list
  // stays at its limit of 4.
  EXPECT_FALSE(data->Kind<BsScoreWheelKind>().GetYBWheelRecordList().front().player_name.empty());
  EXPECT_EQ(data->Kind<BsScoreWheelKind>().GetYBWheelRecordList().size(), 4u);
}

TEST_F(BackStageWheelTest, DataBeforeTheConfigurationAndPlacesOutsideTheWheelChangeNothing) {
  OpenActs({{ID::LUCK_TURN, 9}, {ID::YB_WHEEL, 9}});
  // The counters are declared before the bindings that refer to them, so they are destroyed after
  // those bindings.
  int records = 0, places = 0;
  ScopedBinding r1(
      GlobalEventSystem::Bind(BackStageActivityEventType::LUCK_TURN_WHEEL_RECORD_DATA_CHANGE, [&] { ++records; }));
  ScopedBinding r2(
      GlobalEventSystem::Bind(BackStageActivityEventType::LUCK_TURN_WHEEL_TURN_PLACE_CHANGE, [&] { ++places; }));
  // Without a configuration the whole message is dropped: no event fires, no record is kept and
  // the score stays 0.
  Data(WheelData(ID::LUCK_TURN, 50, {"a"}));
  EXPECT_EQ(records, 0);
  EXPECT_TRUE(data->Kind<BsScoreWheelKind>().GetLuckTurnRecordList().empty());
  EXPECT_EQ(data->Kind<BsScoreWheelKind>().GetLuckOwnYBScore(), 0);
  Config(ID::LUCK_TURN, 9, WheelCfg(10, 5));
  // Place 13 is one past the twelve cells and place 0 one below them. Both answers also carry a
  // score of 40, which must be dropped with the place, so the score is checked too.
  Result(Turn(ID::LUCK_TURN, 1, 13, 40));
  Result(Turn(ID::LUCK_TURN, 3, 0, 40));
  EXPECT_EQ(places, 0);
  EXPECT_EQ(data->Kind<BsScoreWheelKind>().GetLuckTurnPlace(), 1);
  EXPECT_EQ(data->Kind<BsScoreWheelKind>().GetLuckOwnYBScore(), 0);
  // Twelve is the last valid place, which together with the 13 above fixes the upper bound.
  Result(Turn(ID::LUCK_TURN, 1, 12, 40));
  EXPECT_EQ(places, 1);
  EXPECT_EQ(data->Kind<BsScoreWheelKind>().GetLuckTurnPlace(), 12);
  Result(Turn(ID::LUCK_TURN, 2, 0, 30));  // the end of a spin: the score only
  EXPECT_EQ(places, 1);
  EXPECT_EQ(data->Kind<BsScoreWheelKind>().GetLuckOwnYBScore(), 30);
  Config(ID::YB_WHEEL, 9, WheelCfg(10, 5));
  // This wheel has eight places, so 9 is refused and the place keeps its starting value of 1,
  // although the luck turn would accept it.
  Result(Turn(ID::YB_WHEEL, 1, 9, 40));
  EXPECT_EQ(data->Kind<BsScoreWheelKind>().GetYBWheelTurnPlace(), 1);
  // The luck turn's close drops its summary, score and place.
  Entry(OT::DEL_ACT, ID::LUCK_TURN, 9);
  EXPECT_FALSE(data->Kind<BsScoreWheelKind>().GetLuckTurnCfgInfo());
  EXPECT_EQ(data->Kind<BsScoreWheelKind>().GetLuckOwnYBScore(), 0);
  // The place goes back to its starting value of 1, not to 0.
  EXPECT_EQ(data->Kind<BsScoreWheelKind>().GetLuckTurnPlace(), 1);
  EXPECT_TRUE(data->Kind<BsScoreWheelKind>().GetYBWheelCfgInfo()) << "the other wheel keeps its own";
}

TEST_F(BackStageWheelTest, TheDotNeedsTheScoreOfOneTurn) {
  OpenWheel(ID::YB_WHEEL, 10);
  // No data has arrived yet, so the score is 0 and below the cost of 10.
  EXPECT_FALSE(data->Kind<BsScoreWheelKind>().IsYBWheelNeedRemind());
  Data(WheelData(ID::YB_WHEEL, 9, {}));
  EXPECT_FALSE(data->Kind<BsScoreWheelKind>().IsYBWheelNeedRemind());
  // The score has to reach the cost, not exceed it: 9 shows no dot and 10 does.
  Data(WheelData(ID::YB_WHEEL, 10, {}));
  EXPECT_TRUE(data->Kind<BsScoreWheelKind>().IsYBWheelNeedRemind());
  // Reads the dot from the reminder manager as well, to show that the data message passed the new
  // state on.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActYBWheel), 1);
}

TEST_F(BackStageWheelTest, TurnRequestsFollowTheOptionsAndTheEndFollowsThePlace) {
  OpenWheel(ID::YB_WHEEL);
  OpenHub(ID::YB_WHEEL);
  auto* page = PageOf<BackStageActYBWheelPage>(ID::YB_WHEEL);
  ASSERT_TRUE(page);
  EXPECT_FALSE(Hub()->GetNode("btn_yb_wheel_tip")->IsVisible());
  // Drops the requests made while the hub was opening.
  Opers();
  ASSERT_TRUE(h.Click("btn_start_turn"));
  ASSERT_TRUE(h.Click("btn_start_turn"));
  // With no option ticked, two clicks in a row both go out. The limit of one request a second
  // applies to ten turns only.
  EXPECT_EQ(Opers(), (std::vector<int>{1, 1}));

  // A place spins 5 s, then the end goes out.
  Result(Turn(ID::YB_WHEEL, 1, 3, 20));
  // The start button is locked for the length of the spin and freed when the end goes out.
  EXPECT_FALSE(Hub()->GetNode<engine::Button>("btn_start_turn")->IsEnabled());
  // 4.8 s falls just short of the 5 s spin, and the next 0.4 s brings the total to 5.2 s, just
  // past it.
  h.Advance(4.8);
  EXPECT_TRUE(Opers().empty());
  h.Advance(0.4);
  EXPECT_EQ(Opers(), std::vector<int>{2});
  EXPECT_TRUE(Hub()->GetNode<engine::Button>("btn_start_turn")->IsEnabled());

  // Ten turns: one request a second.
  ASSERT_TRUE(h.Click("layout_turn_10"));
  EXPECT_TRUE(Hub()->GetNode("img_hook1")->IsVisible());
  ASSERT_TRUE(h.Click("btn_start_turn"));
  ASSERT_TRUE(h.Click("btn_start_turn"));
  // The second click falls within the same second and is swallowed, so a single operation 3 is
  // sent.
  EXPECT_EQ(Opers(), std::vector<int>{3});
  // 1.1 s is just past the one-second limit, so the next click counts again.
  h.Advance(1.1);
  ASSERT_TRUE(h.Click("btn_start_turn"));
  EXPECT_EQ(Opers(), std::vector<int>{3});

  // With an option the end follows 0.35 s after the place.
  Result(Turn(ID::YB_WHEEL, 3, 5, 20));
  // The two steps, 0.25 s and then 0.45 s in all, lie on either side of the 0.35 s delay.
  h.Advance(0.25);
  EXPECT_TRUE(Opers().empty());
  h.Advance(0.2);
  EXPECT_EQ(Opers(), std::vector<int>{2});

  // Closed: neither turns nor ends go out.
  page->is_ten_turn = false;
  Entry(OT::DEL_ACT, ID::YB_WHEEL, 9);
  // Both steps are called on the page directly, bypassing the button and the server's answer, so
  // the page itself has to notice that the act is closed.
  page->OnStartTurnClick();
  page->RotateToTargetPos(2);
  // 5.5 s outlasts the full 5 s spin, so a late end request would have shown up.
  h.Advance(5.5);
  EXPECT_TRUE(Opers().empty());
}

TEST_F(BackStageWheelTest, TheSkipTickEndsASpinAtOnceAndTheChargeButtonLeavesForTheRecharge) {
  // Both wheels behave the same and differ only in the names of their nodes, so one run covers the
  // skip area, its tick and the charge button of each.
  struct Case {
    int act;
    const char* cancel;
    const char* tick;
    const char* charge;
  };
  const Case cases[] = {{ID::YB_WHEEL, "layout_cancel_animate", "img_hook", "btn_yuanbao_charge"},
                        {ID::LUCK_TURN, "layout_luck_cancel_animate", "img_luck_hook", "btn_luck_charge"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.act);
    OpenWheel(c.act);
    OpenHub(c.act);
    Opers();
    ASSERT_TRUE(h.Click(c.cancel));
    EXPECT_TRUE(Hub()->GetNode(c.tick)->IsVisible());
    // Skipped: the end follows the place in a third of a second, not after the full spin.
    Result(Turn(c.act, 1, 3, 20));
    h.Advance(0.45);
    EXPECT_EQ(Opers(), std::vector<int>{2});
    // The second click on the same area takes the tick off again and brings back the full spin.
    ASSERT_TRUE(h.Click(c.cancel));
    EXPECT_FALSE(Hub()->GetNode(c.tick)->IsVisible());
    Result(Turn(c.act, 1, 4, 20));
    // After 0.45 s a skipped spin would already have sent its end, so an empty list shows that the
    // full one is running.
    h.Advance(0.45);
    EXPECT_TRUE(Opers().empty());
    // The total of 5.45 s covers both spins, 5 s on one wheel and 4 s on the other.
    h.Advance(5);
    EXPECT_EQ(Opers(), std::vector<int>{2});

    ASSERT_TRUE(h.Click(c.charge));
    h.Step(3);
    // The charge button leaves the hub, unlike the daily grade page, which stays open behind the
    // shop.
    EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity));
    EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
    ViewManager::Instance->Close(ViewName::ChargePlatForm);
    h.Step(3);
  }
}

TEST_F(BackStageWheelTest, TheLuckTurnEndsFourSecondsAfterItsPlaceOnThatCellAlone) {
  OpenWheel(ID::LUCK_TURN);
  OpenHub(ID::LUCK_TURN);
  auto* page = PageOf<BackStageActLuckTurnPage>(ID::LUCK_TURN);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetCells().size(), 12u);
  Opers();
  Result(Turn(ID::LUCK_TURN, 1, 7, 20));
  EXPECT_TRUE(page->IsHighlightRunning());
  // 3.8 s stays below the 4 s of this spin, and the further 0.4 s takes it to 4.2 s.
  h.Advance(3.8);
  EXPECT_TRUE(Opers().empty());
  h.Advance(0.4);
  EXPECT_EQ(Opers(), std::vector<int>{2});
  EXPECT_FALSE(page->IsHighlightRunning());
  // Each cell is compared with the drawn place, so a stamp left on a cell the highlight passed
  // over fails just as a missing one on cell 7 does.
  for (const auto& c : page->GetCells()) EXPECT_EQ(c->IsSelecStampVisible(), c->GetIndex() == 7) << c->GetIndex();
  // Twelve cells lie 30 degrees apart starting at 0, so place 7 is at 6 * 30 = 180. Whole turns
  // are removed first, because the pointer makes several before it stops.
  EXPECT_NEAR(page->GetPointer()->GetRotation() - 360 * std::floor(page->GetPointer()->GetRotation() / 360), 180, 1e-6);
}

TEST_F(BackStageWheelTest, PointersStopOnTheDrawnPlaceAndNeverTurnBack) {
  // Four spins: the client clock stays below the heartbeat's 30 s, so the test connection holds.
  OpenWheel(ID::YB_WHEEL);
  OpenHub(ID::YB_WHEEL);
  auto* yb = PageOf<BackStageActYBWheelPage>(ID::YB_WHEEL);
  ASSERT_TRUE(yb && yb->GetPointer());
  // Uses floor instead of fmod so that negative angles also end up between 0 and 360.
  auto folded = [](double r) { return r - 360 * std::floor(r / 360); };
  for (std::uint64_t seed : {7u, 42u}) {
    // A fixed seed makes the random part of each landing repeat from run to run, and two seeds try
    // different landings.
    engine::Random::Seed(seed);
    // Place 8 is at 315 degrees and place 1 at 0, so the second spin has to go forward through the
    // full turn to reach an angle that is smaller as a number.
    for (int p : {8, 1}) {
      ASSERT_TRUE(yb->GetPointer());
      // The pointer may be folded into one turn when a spin starts. Taking the folded angle as the
      // starting point keeps that jump from counting as a turn backwards.
      double last = folded(yb->GetPointer()->GetRotation());
      Result(Turn(ID::YB_WHEEL, 1, p));
      bool backwards = false;
      // 37 steps of 0.14 s make 5.18 s, just over the 5 s spin. With the 0.3 s at the end, four
      // spins take about 22 s.
      for (int f = 0; f < 37; ++f) {
        h.Advance(0.14);
        ASSERT_TRUE(yb->GetPointer());
        const double now = yb->GetPointer()->GetRotation();
        // The small allowance absorbs rounding between two samples, and one step back anywhere in
        // the spin keeps the flag set.
        backwards |= now + 1e-9 < last;
        last = now;
      }
      EXPECT_FALSE(backwards) << "seed " << seed << " place " << p;
      // The remainder gives the signed distance by the shorter way round, so 359 against 0 counts
      // as -1 and not as 359. Eight places lie 45 degrees apart, with place 1 at 0.
      const double off = std::remainder(folded(yb->GetPointer()->GetRotation()) - (p - 1) * 45.0, 360.0);
      // A place reaches 22.5 degrees to either side of its centre, so a pointer within 16 is
      // clearly inside the drawn one.
      EXPECT_LE(std::abs(off), 16.0) << "seed " << seed << " place " << p;
      h.Advance(0.3);
    }
  }
}

TEST_F(BackStageWheelTest, TheResetTipCountsToTheNextMidnightAndTheHighlightFollowsThePointer) {
  const std::int64_t midnight = 1'799'020'800;  // a UTC midnight
  // At midnight itself the count is a whole day and not 0, and one second before the next midnight
  // it is 1.
  EXPECT_EQ(BsScoreWheelPage::ResetTipSeconds(midnight), 86400);
  EXPECT_EQ(BsScoreWheelPage::ResetTipSeconds(midnight + 86399), 1);
  EXPECT_EQ(BsScoreWheelPage::ResetTipSeconds(midnight + 3600), 82800);
  // The angle is folded into one turn first, so 360 gives cell 0 like 0 does, and 390 gives cell 1
  // like 30 does.
  const std::pair<double, int> marks[] = {{0, 0},  {30, 1},   {45, 2},  {50, 2}, {55, 3},
                                          {90, 4}, {331, 13}, {360, 0}, {390, 1}};
  for (const auto& [r, cell] : marks) EXPECT_EQ(BsScoreWheelPage::HighlightCell(r), cell) << r;

  OpenWheel(ID::YB_WHEEL, 10);
  OpenHub(ID::YB_WHEEL);
  Data(WheelData(ID::YB_WHEEL, 12, {"a"}));
  auto* tip = Hub()->GetNode<engine::RichText>("rich_clean_tip");
  ASSERT_TRUE(tip);
  std::string text;
  // The tip is made of separate pieces, so they are joined before the time is searched for.
  for (const auto& seg : tip->GetElements()) text += seg.text;
  // The tip was drawn at most a second ago.
  const int left = BsScoreWheelPage::ResetTipSeconds(TimeCtrl::ServerNowSeconds());
  EXPECT_TRUE(text.find(TimeUtil::FormatSecond2Str(left, 1)) != std::string::npos ||
              text.find(TimeUtil::FormatSecond2Str(left + 1, 1)) != std::string::npos)
      << text;
  auto* page = PageOf<BackStageActYBWheelPage>(ID::YB_WHEEL);
  // The score of 12 covers the cost of 10, while the 2 sent further down does not and must stop
  // the pulse.
  EXPECT_TRUE(page->GetPulse()) << "a score of one turn pulses the start button";
  ASSERT_TRUE(page->GetRecordList());
  EXPECT_EQ(page->GetRecordList()->GetCount(), 1);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetRecordList()), 2) << "records start 2 inside the list";
  Data(WheelData(ID::YB_WHEEL, 2, {}));
  EXPECT_FALSE(page->GetPulse());
  EXPECT_EQ(Hub()->GetNode<engine::Text>("txt_my_yb_score")->GetString(), "2");
}

TEST_F(BackStageWheelTest, TheRemainingTimeGoesBlankOnceTheActHasEnded) {
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // With the end 3 s away the label first shows a remaining time, and the 4.5 s advance then
  // passes the end.
  OpenWheel(ID::YB_WHEEL, 10, 5, now + 3);
  OpenHub(ID::YB_WHEEL);
  Data(WheelData(ID::YB_WHEEL, 12, {}));
  auto* time = Hub()->GetNode<engine::Text>("txt_yuanbao_wheel_time");
  ASSERT_TRUE(time);
  EXPECT_FALSE(time->GetString().empty());
  h.Advance(4.5);
  // The wheel clears its label at the end, whereas the tier pages keep their last text.
  EXPECT_EQ(time->GetString(), "");
}

// The names the repeat-charge, day-count and secret-shop pages look up.
const std::map<int, std::vector<std::string_view>> kOtherPageNames{
    {ID::BOSS_TREASURE,
     {"layout_boss_treasure", "btn_refresh", "rich_desc", "label_yb_num", "label_bind_yb_num", "label_coin_num",
      "label_boss_sp_num", "txt_rest_time", "txt_refresh_time", "ph_boss_treasure_grid", "ph_item_info_panel_boss"}},
    {ID::DEFEND_CITY,
     {"layout_defend_city", "rich_boss_desc", "rich_boss_desc1", "txt_defend_rest_time", "ph_defend_city_list"}},
    {ID::ROTATE_PANEL_AWARD,
     {"layout_rotary_table", "btn_rotate", "btn_refre_panel", "btn_fetch_rotate__all", "layout_cancel_animate",
      "img_cancel_hook", "layout_turn_10", "img_hook1", "rich_zhuan_desc", "rich_get_cnt_tip", "txt_tota_refre_cost",
      "txt_rest_time", "ph_rp_item_1", "ph_rp_item_10"}},
    {ID::DAILY_RECHARGE, {"layout_charge_everyday", "btn_charge_every_day", "img_recharge", "ph_money_num"}},
    {ID::DISCOUNT_LIMIT_BUY,
     {"layout_discount_limit_buy", "ph_dis_limit_buy_list", "ph_dis_limit_buy_item", "dis_limit_buy_rest_time",
      "rich_dis_limit_buy_des"}},
    {ID::PRAY_MONEY_TREE,
     {"layout_pray_money_tree", "ph_pray_cell_1", "ph_pray_cell_7", "ph_yb_award_render", "ph_yb_award_1",
      "ph_yb_award_6", "btn_pray_one", "btn_pray_ten", "btn_praytree_help", "rich_pray_des", "txt_pray_cost_1",
      "txt_pray_cost_2", "txt_all_serv_pray_time", "txt_awar_pool_yb_cnt", "txt_pray_rest_time"}},
    {ID::PRAY_MONEY_TREE_2,
     {"layout_pray_money_tree_2", "ph_pray2_cell_1", "ph_pray2_cell_7", "ph_pray2_grid", "ph_yb2_award_render",
      "btn_pray2_one", "btn_pray2_ten", "btn_praytree2_help", "rich_pray2_des", "txt_pray2_cost_1", "txt_pray2_cost_2",
      "txt_pray2_my_score", "txt_pray2_rest_time"}},
    {ID::DISCOUNT_TREASURE,
     {"layout_discount_treasure", "ph_discount_treasure_list", "ph_discount_treasure_item",
      "text_discount_treasure_time"}},
    {ID::REPEAT_CHARGE,
     {"layout_repeat_charge", "btn_charge_repeat", "rich_repeat_charge_rest", "ph_money_num_repeat",
      "ph_money_num_repeat_2", "text_time_4"}},
    {ID::NEW_REPEAT_CHARGE,
     {"layout_new_repeat_charge", "ph_new_repeat_c_num_1", "ph_new_repeat_c_num_2", "ph_new_repeat_c_list",
      "ph_new_repeat_c_item", "rich_new_repeat_c_cnt", "rich_new_repeat_used_cnt", "text_new_repeat_c_time"}},
    {ID::DAY_NUM_CHARGE,
     {"layout_day_num_charge", "rich_day_charge_num", "ph_list_day_num", "ph_day_num_award_item", "ph_money_num_daynum",
      "text_time_6"}},
    {ID::DAY_NUM_SPEND,
     {"layout_day_num_spend", "rich_day_num_spend_num", "rich_day_num_spend_des", "ph_list_day_num_spend",
      "ph_day_num_spend_award_item", "text_day_num_spend_time"}},
    {ID::SECRET_SHOP,
     {"layout_mysterious_item", "ph_shop_grid", "ph_item_info_panel", "btn_refresh", "text_secrect_shop_rest_time",
      "txt_refresh_time", "rich_secret_shop_des"}},
    {ID::ADDUP_SPEND_PAYBACK,
     {"btn_yuanbao_spend_addup", "txt_s_stage_title_1", "txt_s_stage_back_per_1", "rich_my_addup_spend",
      "rich_my_s_addup_back_cnt", "addup_spend_pb_rest_time"}},
    {ID::ADDUP_CHARGE_PAYBACK,
     {"btn_yuanbao_charge_addup", "txt_stage_title_1", "txt_stage_back_per_1", "rich_my_addup_charge",
      "rich_my_addup_back_cnt", "spring_act_rest_time_4"}},
    {ID::MULTI_STAGE_PAYBACK,
     {"layout_multi_stage_payback", "ph_multi_payback_list", "ph_multi_payback_item", "btn_multi_payback_recharge",
      "rich_multi_payback_tip", "rich_multi_payback_desc", "text_time_multi_payback"}},
    {ID::JVBAO_PEN,
     {"layout_jvbao_pen", "ph_jvbao_record_list", "ph_jvbao_record_content", "ph_jvbao_numbar", "btn_jvbao_earn",
      "btn_jvbao_charge", "txt_jvbao_charge", "layout_jvbao_cost", "txt_jvbao_cost", "txt_jvbao_need",
      "rich_jvbao_reason", "text_jvbao_rest_time"}},
    {ID::HAPPY_SHOPPING_CART,
     {"layout_happy_shopping", "ph_happy_shop_cart_list", "ph_happy_shop_item", "txt_cart_item_num", "img_cart_remind",
      "rich_cart_cost_info", "btn_my_shop_cart", "txt_happy_shopping_rest_time"}},
    {ID::TREASURE_DROP, {"layout_treasure_drop",        "btn_treasure_chou",         "btn_reset_treasure_pool",
                         "btn_treasure_drop_tip",       "txt_treasure_drop_cost_yb", "text_treasure_drop_chou_time",
                         "text_treasure_drop_add_time", "ph_treasure_drop_cell_1",   "ph_treasure_drop_cell_2",
                         "ph_treasure_drop_cell_3",     "ph_treasure_drop_cell_4",   "ph_treasure_drop_cell_5",
                         "ph_treasure_drop_cell_6",     "ph_treasure_drop_cell_7",   "ph_treasure_drop_cell_8",
                         "ph_treasure_drop_cell_9",     "ph_treasure_drop_cell_10",  "ph_treasure_drop_cell_11",
                         "ph_treasure_drop_cell_12",    "ph_treasure_drop_cell_13",  "ph_treasure_drop_cell_14",
                         "ph_treasure_drop_cell_15",    "ph_treasure_drop_cell_16",  "ph_treasure_drop_cell_17",
                         "ph_treasure_drop_cell_18",    "ph_treasure_drop_cell_19",  "ph_treasure_drop_cell_20",
                         "ph_treasure_drop_cell_21",    "ph_treasure_drop_cell_22",  "ph_treasure_drop_cell_23",
                         "ph_treasure_drop_cell_24"}},
    {ID::GROUP_PURCHASE,
     {"layout_group_purchase", "rich_total_buy_time", "ph_list_group_purchase", "ph_group_purchase_item",
      "layout_group_buy_panel", "ph_chosen_item_cell", "btn_group_buy", "txt_group_item_name",
      "txt_group_rest_buy_time", "txt_cost_price", "txt_old_price", "text_time_7"}},
    {ID::SUPER_GROUP_PURCHASE,
     {"layout_super_group_purchase", "ph_super_group_award_list", "ph_super_group_award_item",
      "ph_list_super_group_purchase", "ph_super_group_buy_item", "rich_super_total_buy_time", "text_super_group_time"}},
    {ID::WISH_WELL,
     {"layout_wish_well", "layout_wish_well_click", "ph_wish_well_effec", "ph_wish_record_list", "ph_record_content",
      "rich_wish_cnt", "rich_wish_add_time", "text_wish_well_rest_time", "rich_wish_well_des"}},
    {ID::CONVERT_AWARD,
     {"layout_convert_award", "ph_convert_awar_list", "ph_convert_awar_item", "text_convert_awar_time"}},
    {ID::FIRST_CHARGE_PAYBACK,
     {"layout_first_charge_payback", "ph_first_charge_payback_num_bar", "btn_charge_repeat_first",
      "txt_first_charge_payback_rest_time"}},
    {ID::CONTINUOUS_LOGIN,
     {"layout_continuous_login", "btn_fetch_gift_norm", "btn_fetch_gift_extr", "continuous_login_rest_time_1",
      "ph_conti_day_list", "ph_conti_day_item_start", "ph_conti_award_list_1", "ph_conti_award_list_2", "ph_cn_cell_1",
      "ph_continuous_day_num", "txt_continuous_cost_money", "txt_continuous_extr_cond"}},
    {ID::ADDUP_LOGIN,
     {"layout_addup_login", "ph_list_addup_login", "ph_addup_login_award_item", "txt_addup_login_time"}},
    {ID::CUSTOMIZED_GIFT,
     {"layout_customized_gift", "ph_list_customized_gift", "ph_customized_gift_award_item", "txt_customized_gift_time",
      "rich_customized_gift_des"}},
    {ID::TIME_LIMIT_GOODS, {"layout_discount", "ph_shop_list", "ph_shop_item", "ph_num", "text_time_1"}},
    {ID::TIME_LIMIT_GOODS_2,
     {"layout_discount_2", "ph_discount2_list", "ph_discount2_item", "ph_discount2_num", "text_discount2_time"}},
    {ID::TIME_LIMIT_ONCE_CHARGE,
     {"layout_time_limit_once_charge", "ph_discount2_list_1", "ph_discount2_item_1", "text_discount2_time_1",
      "rich_discount2_des_1"}},
    {ID::TWELVE_YARD_SHOOT,
     {"layout_12yard_shoot",
      "txt_12yard_record",
      "img_12yard_ball",
      "ph_12yard_target1",
      "ph_12yard_target32",
      "record_12yardshoot_list",
      "ph_12yardshoot_record_item",
      "layout_touch_12yard_shoot1",
      "ph_shoot_awardnum",
      "shoot_award_panel",
      "img_setting_hook1",
      "btn_kickball",
      "btn_12yard_uplv",
      "btn_12yard_downlv",
      "btn_refr_obstacleheight",
      "btn_12yard_help",
      "btn_12yardshoot_closereco",
      "layout_touch_12yard_shoot2",
      "btn_12yard_close2",
      "img_check1",
      "txt_12yard_shoot_time",
      "txt_12yard_shoot_5",
      "txt_12yard_shoot_awardpool",
      "txt_12yard_shoot_1",
      "txt_12yard_shoot_9",
      "img_obstacle4",
      "txt_12yard_result_tip1",
      "rich_12yard_shoot_des"}},
    {ID::TEN_TIME_EXPLORE_GIVE,
     {"layout_ten_time_give", "txt_10_time_give_time", "rich_10_time_give_des", "rich_10_time_give_des2",
      "btn_ten_time_go_explore", "ph_list_10_time_give", "ph_10_time_give_award_item"}},
    {ID::LUCKY_BUY,
     {"layout_lucky_buy", "ph_lucky_buy_awards_container", "ph_lucky_buy_special_cell", "rich_lucky_buy_rule",
      "btn_lucky_buy", "txt_lucky_buy_rest_time", "txt_lucky_buy_all_cnt", "txt_lucky_buy_my_cnt",
      "txt_lucky_buy_cost"}},
    {ID::GOLDEN_ANTITHETIC,
     {"layout_golden_antithetic", "golden_antithetic_itemPane", "golden_antithetic_bigPane1",
      "golden_antithetic_bigPane4", "rich_golden_antithetic_desc", "rich_golden_antithetic_time",
      "rich_golden_antithetic_price", "rich_golden_antithetic_reset", "btn_golden_antithetic_pick",
      "btn_golden_antithetic_reset"}},
    // The spend-score pages, add-up plans, give-gift pages, group orders and games.
    {ID::SPEND_SCORE,
     {"layout_spend_score", "rich_own_spend_score", "ph_spend_score_info_list", "ph_spend_score_item", "text_time_5"}},
    {ID::SPENDSCORE_EXCH_PAYBACK,
     {"layout_spendscore_exchange", "ph_spendscore_exch_list", "ph_spendscore_exch_item", "rich_spendscore_exch_num",
      "rich_spendscore_exch_des", "spendscore_exch_rest_time", "btn_spendsocre_exch_check"}},
    {ID::CONTINUOUS_ADDUP_CHARGE,
     {"layout_conti_addup_charge", "ph_conti_addup_c_spec_awar_list", "ph_conti_addup_c_ex_cell",
      "ph_conti_addup_c_list", "ph_conti_addup_c_item", "rich_conti_addup_c_extr_awar_title",
      "rich_conti_addup_c_money", "btn_conti_addup_c_sp_awar_get", "btn_conti_addup_c_go_charge",
      "rich_conti_addup_c_des", "rich_conti_addup_c_extr_awar_less_day", "lbl_conti_addup_c_rest_time"}},
    {ID::CHARGE_GIVE_GIFT,
     {"layout_charge_give_gift", "txt_charge_give_charge_money", "btn_charge_give_charge", "btn_charge_give_fetch",
      "btn_charge_give_tip", "rich_charge_give_tip", "text_charge_give_time", "ph_charge_give_normal_awards_list",
      "ph_charge_give_nor_award", "ph_fetch_state_list", "ph_fetch_state_item", "ph_charge_give_spec_cell",
      "ph_charge_give_num_bar", "ph_charge_give_num_bar_2"}},
    {ID::SECRET_KEY_TREASURE,
     {"layout_serect_key_treasure", "layout_secret_key_big_award", "layout_secret_key_evt",
      "layout_secret_modal",        "btn_secret_key_chouqu",       "btn_secret_key_dinchou",
      "btn_secret_key_input_num",   "btn_secret_key_check_event",  "btn_secret_key_secret_awar",
      "btn_big_award_close_window", "btn_secret_evt_close_window", "btn_secret_key_tip",
      "txt_secret_key_cur_num",     "txt_secret_key_score",        "txt_secret_key_use_time",
      "txt_secret_key_chose_num",   "txt_secret_key_rest_time",    "ph_secret_key_grid",
      "ph_secret_key_num_item",     "ph_line_awar_item_1",         "ph_line_awar_item_16",
      "ph_secret_key_evt_list",     "ph_secret_evt_item",          "ph_secret_key_big_award_list",
      "ph_secret_big_award_item"}},
    {ID::PINGDAN_QIANGGOU,
     {"layout_pindan_qianggou", "layout_pd_tabbar", "ph_pd_qianggou_list", "ph_pd_qianggou_item",
      "ph_my_pd_qianggou_item", "rich_pd_qianggou_des", "text_pd_qianggou_time"}},
    {ID::CONSUME_GIVE_GIFT,
     {"layout_consume_give_gift", "txt_consume_give_my_money", "btn_consume_give_charge", "btn_consume_give_fetch",
      "btn_consume_give_tip", "rich_consume_give_tip", "text_consume_give_time", "ph_consume_give_normal_awards_list",
      "ph_consume_give_nor_award", "ph_fetch_state_list_2", "ph_fetch_state_item_2", "ph_consume_give_spec_cell",
      "ph_consume_give_num_bar", "ph_consume_give_num_bar_2"}},
    {ID::RICH_MAN, {"layout_richman",        "layout_richman_pos",   "ph_richmancell_1",
                    "ph_richmancell_24",     "richman_tips",         "rich_richman_des",
                    "txt_richman_time",      "ph_decie_pos",         "layout_richman_reward_tips",
                    "reward_richman_bg",     "award_richman_list_1", "layout_touch_richman",
                    "layout_touch_richman2", "award_richman_list_2", "ph_richman_awardcell2",
                    "btn_richman_closeget",  "btn_use_dices",        "btn_use_dices2",
                    "img_richmaneffect_2",   "txt_guzi_num",         "txt_my_circle",
                    "prog9_richman_reward",  "btn_lap_chest_1",      "btn_lap_chest_5",
                    "img_richman_fetch1",    "img_richman_fetch5",   "txt_richman_finish1",
                    "txt_richman_finish5"}},
};

// Opens the hub on each act in turn and collects the names its page reads: from the page's own
// traits for ladder, score wheel and rising wheel pages, otherwise from the table above. An act
// that belongs to neither group fails, so a new page has to bring its names along.
TEST_F(BackStageWheelTest, EveryRowPageFindsTheNodesItLooksUpInItsLayoutEntry) {
  // Every name a row's page reads must exist in the hub's layout while its tab shows.
  std::vector<int> acts;
  // A set's page the hub holds but never lists is checked by its own tests.
  // The rank and boss pages (layout entries 40 to 43) have their own tests in the sports suite.
  for (const ActKindPageRow* r : KindPageRowsOf(BackStageKindPageRows(), ViewName::BackStageActivity))
    if (BackStageActivityData::IsCommonPanelShowAct(r->act_id) && (r->layout < 40 || r->layout > 43))
      acts.push_back(r->act_id);
  std::vector<std::pair<int, int>> open;
  // The acts are all opened together with command id 9, the one the configuration below uses.
  for (int a : acts) open.push_back({a, 9});
  OpenActs(open);
  // Acts of other kinds get the wheel configuration too, since only the presence of nodes is
  // checked and not what they show.
  for (int a : acts) Config(a, 9, WheelCfg(10, 5));
  for (int a : acts) {
    OpenHub(a);
    std::vector<std::string_view> names;
    if (auto* l = PageOf<BsLadderPage>(a)) {
      const BsLadderPageTraits& t = l->Traits();
      names = {t.list_ph, t.cell_ph, t.layout, t.time_label};
      // The sum label and the button are optional in a ladder's traits, and an empty name means
      // that the page has none.
      if (!t.sum_label.empty()) names.push_back(t.sum_label);
      if (!t.button.empty()) names.push_back(t.button);
    } else if (auto* w = PageOf<BsScoreWheelPage>(a)) {
      const BsScoreWheelTraits& t = w->Traits();
      names = {t.layout,      t.pointer,  t.start_btn, t.charge_btn,   t.help_btn,   t.cancel_area,
               t.cancel_tick, t.ten_area, t.ten_tick,  t.cost,         t.score_text, t.time_text,
               t.reset_tip,   t.desc,     t.record_ph, t.record_row_ph};
      // The numbered names are built here and need strings of their own. They are checked on the
      // spot because names holds only views, which would outlive these strings.
      std::vector<std::string> pos;
      for (int i = 1; i <= t.positions; ++i) pos.push_back(std::string(t.position_prefix) + std::to_string(i));
      for (const std::string& p : pos) EXPECT_TRUE(Hub()->GetNode(p) || Hub()->GetPlaceholder(p)) << a << ": " << p;
      // Only wheels that build cells have a parent node and a placeholder for them. The parent has
      // to be a real node, while the cell itself is just a measured place.
      if (t.cells) {
        EXPECT_TRUE(Hub()->GetNode(t.cell_parent)) << a;
        EXPECT_TRUE(Hub()->GetPlaceholder(t.cell_ph)) << a;
      }
    } else if (auto* rw = PageOf<BsRisingWheelPage>(a)) {
      const BsRisingWheelTraits& t = rw->Traits();
      names = {t.layout,    t.arrow,       t.start_btn, t.cancel_area, t.effect_ph,
               t.cost_text, t.points_text, t.rest_text, t.spend_text,  t.time_text};
      if (!t.charge_text.empty()) names.push_back(t.charge_text);
      std::vector<std::string> parts;
      // Each rising wheel has eight cells, while the number of bars comes from its traits and
      // their names have a part after the number as well.
      for (int i = 1; i <= 8; ++i) parts.push_back(std::string(t.cell_prefix) + std::to_string(i));
      for (int i = 1; i <= t.bars; ++i)
        parts.push_back(std::string(t.bar_prefix) + std::to_string(i) + std::string(t.bar_suffix));
      for (const std::string& p : parts) EXPECT_TRUE(Hub()->GetPlaceholder(p)) << a << ": " << p;
    } else if (auto it = kOtherPageNames.find(a); it != kOtherPageNames.end()) {
      // The table's strings are literals, so these views stay valid for the whole test.
      names.assign(it->second.begin(), it->second.end());
    } else {
      ADD_FAILURE() << "act " << a << " has no row page";
    }
    // A name may be a built node or only a placeholder in the layout, and either one is enough.
    // The message gives the act and the name, so one run reports every missing one.
    for (std::string_view n : names) EXPECT_TRUE(Hub()->GetNode(n) || Hub()->GetPlaceholder(n)) << a << ": " << n;
    // The hub is closed after each act so that the next is opened on its own tab and checked while
    // that tab shows.
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(3);
  }
}

TEST_F(BackStageWheelTest, TheKindsRegisterTheirHandlersAndEventRows) {
  namespace E = BackStageActivityEventType;
  // Init, update and clear say whether a kind registers that optional step, so adding or dropping
  // one in a kind means changing its row here.
  struct Row {
    int act;
    const EventId<>* event;  // null: the kind fires its own
    bool init, update, clear;
  };
  const Row rows[] = {
      {ID::ACCUMULATE_RECHARGE, &E::TIME_LIMITED_HEAP_RECHARGE_CHANGE, false, true, true},
      {ID::ACCUMULATE_SPEND, &E::TIME_LIMITED_HEAP_CONSUME_CHANGE, false, true, true},
      {ID::DAILY_CHARGE, &E::DAILY_ACCU_CHARGE_CHANGE, false, true, true},
      {ID::DAILY_SPEND, &E::DAILY_CONSUME_CHANGE, false, true, true},
      {ID::YB_WHEEL, nullptr, true, true, true},
      {ID::LUCK_TURN, nullptr, true, true, true},
      {ID::NEW_LUCK_TURN, nullptr, true, true, true},
      {ID::FESTIVAL_LUCK_TURN, nullptr, true, true, true},
      {ID::DAY_NUM_CHARGE, &E::DAY_NUM_RECHARGE_DATA_CHANGE, false, true, true},
      {ID::DAY_NUM_SPEND, &E::DAY_NUM_SPEND_CHANGE, false, true, true},
      {ID::SECRET_SHOP, &E::SECRET_SHOP_DATA, false, true, true},
      {ID::ADDUP_SPEND_PAYBACK, &E::ADDUP_SPEND_PAYBACK_DATA, false, false, false},
      {ID::ADDUP_CHARGE_PAYBACK, &E::ADDUP_RECHARGE_PAYBACK_DATA_CHANGE, false, false, false},
      {ID::SPRING_ADDUP_CHARGE_PAYBACK, &E::SPRING_RECHARGE_PAYBACK_DATA_CHANGE, false, false, false},
      {ID::MULTI_STAGE_PAYBACK, &E::MULTI_PAYBACK_DATA, true, true, false},
      {ID::JVBAO_PEN, &E::JV_BAO_PEN_DATA_CHANGE, true, false, true},
      {ID::HAPPY_SHOPPING_CART, &E::HAPPY_SHOP_CART_DATA, true, true, true},
      {ID::CUSTOMIZED_GIFT, &E::CUSTOMIZED_GIFT_DATA, false, true, true},
      {ID::FIREWORK_RED_ENVELOP, &E::SPRING_FIREWORK_RED_ENVELOP, true, true, false},
      {ID::ADDUP_LOGIN_GET_GIFT, &E::ADDUP_LOGIN_GIFT_DATA_CHANGE, true, true, true},
      {ID::ADDUP_LOGIN_GET_GIFT2, &E::ADDUP_LOGIN_GIFT_DATA_CHANGE2, true, true, true},
      {ID::SPENDSCORE_EXCH_PAYBACK, &E::SPENDSCORE_EXCH_PAYBACK_DATA, true, true, true},
      {ID::PINGDAN_QIANGGOU, &E::PIN_DAN_DATA_CHANGE, true, true, true},
      {ID::DISCOUNT_LIMIT_BUY, &E::DISCOUNT_LIMIT_BUY_DATA_CHANGE, false, true, true},
      {ID::DISCOUNT_TREASURE, &E::DISCOUNT_TREASURE_DATA_CHANGE, false, true, true},
      {ID::FESTIVAL_LIMIT_BUY, &E::FESTIVAL_LIMIT_BUY_DATA, false, true, true},
      {ID::PRAY_MONEY_TREE, &E::PRAY_MONEY_TREE_DATA_CHANGE, true, true, true},
      {ID::PRAY_MONEY_TREE_2, &E::PRAY_MONEY_TREE_DATA_CHANGE_2, true, true, true},
  };
  for (const Row& r : rows) {
    const BsKindRow* s = data->GetActHandlers(r.act);
    // This stops the test at an act without handlers, because the checks that follow read through
    // the pointer.
    ASSERT_TRUE(s) << r.act;
    // The addresses are compared, so the row must point to this very event and not to a similar
    // one.
    EXPECT_EQ(s->event, r.event) << r.act;
    EXPECT_EQ(static_cast<bool>(s->init), r.init) << r.act;
    // Set, remind and the reminder's name have no column in the table because each kind listed
    // must have them.
    EXPECT_TRUE(s->set) << r.act;
    EXPECT_EQ(static_cast<bool>(s->update), r.update) << r.act;
    EXPECT_TRUE(s->remind) << r.act;
    EXPECT_EQ(static_cast<bool>(s->clear), r.clear) << r.act;
    EXPECT_FALSE(s->remind_name.empty()) << r.act;
  }
}

}  // namespace
