// The penalty shoot: the record's merge rules per answer, the refresh cost, the page's texts,
// the ball's flight plan, the result panel and its switch, level changes and the countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_twelve_yard_page.h"
#include "game/back_stage_activity/kinds/twelve_yard_shoot_kind.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "support/floated_texts.h"
#include "support/scoped_named_table.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;
using Page = BackStageTwelveYardShootPage;

// One obstacle height with three ball levels, so level 3 is the top. The level's costNum and the
// refresh cost are both checked against this text: level 2 costs 20, and three refreshes make 10 +
// 3 * 5 = 25.
const char* kCfg =
    "{act_name = 't', act_desc = 'r', end_time = 4102444800, config = {dailyRecharge = 100, refreshCost = 10,"
    " refreshCostAdd = 5, Awards = {{high = 2, rate = 0.5, picNum = 2, ballList = {{costNum = 10, goldRate = 100},"
    " {costNum = 20, goldRate = 200}, {costNum = 30, goldRate = 250}}}}}}";

// Drives the act from both ends: Shoot and Kick build the server's answers, Of reads back what the
// client sent, and TextOf and Shown read the open view. Node names are looked up in the whole
// activity view, not just in the page.
class BackStageTwelveYardTest : public BackStageTest {
 protected:
  // The 9 given to the open list has to be the same 9 the configuration is filed under, as the
  // pair of act id and command names the entry.
  void OpenShoot(bool cfg = true) {
    OpenActs({{ID::TWELVE_YARD_SHOOT, 9}});
    if (cfg) Config(ID::TWELVE_YARD_SHOOT, 9, kCfg);
  }
  // Uses EXPECT because gtest's ASSERT macros need a void function. A page of another type comes
  // back null from the cast, so each caller asserts the pointer before using it.
  Page* OpenPage() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::TWELVE_YARD_SHOOT));
    h.Step(5);
    return dynamic_cast<Page*>(ctrl->GetView()->GetPage(ID::TWELVE_YARD_SHOOT));
  }
  // The obstacle height 2 matches the single Awards row of kCfg. The default charge of 59 falls
  // short of the 100 asked, and get_n is an odd 77 so a test can tell whether the record took it
  // over.
  static BsActData Shoot(int lv, int rest, int rows, int refr = 3, std::int64_t today = 59) {
    BsActData d;
    d.set_act_id(ID::TWELVE_YARD_SHOOT);
    BsTwelveYardShootData* s = d.mutable_twelveyard_shoot_info();
    s->set_awardpool_n(1000);
    s->set_obstacle_h(2);
    s->set_ball_lv(lv);
    s->set_rest_time(rest);
    s->set_today_charge(today);
    s->set_refr_n(refr);
    s->set_get_n(77);
    // Names restart at p0 on each call, so two records in a row give repeated names; the list
    // tests use this to see that rows are appended and not matched by name.
    for (int i = 0; i < rows; ++i) {
      BsTwelveYardRec* r = s->add_record_list();
      r->set_name("p" + std::to_string(i));
      r->set_obstacle_h(2);
    }
    return d;
  }
  // A kick's answer: get_n 0 is a miss, anything above it a goal. The level is fixed at 2 so that
  // a test holding another level can see which fields follow the answer.
  static BsActResult Kick(std::int64_t get_n, int rows) {
    BsActResult r;
    r.set_act_id(ID::TWELVE_YARD_SHOOT);
    r.mutable_twelveyard_shoot()->set_oper_type(2);
    r.mutable_twelveyard_shoot()->set_get_n(get_n);
    r.mutable_twelveyard_shoot()->set_ball_lv(2);
    for (int i = 0; i < rows; ++i) {
      BsTwelveYardRec* row = r.mutable_twelveyard_shoot()->add_record_list();
      row->set_name("k" + std::to_string(i));
      row->set_get_n(get_n);
    }
    return r;
  }
  // Requests() hands over what was sent since its last call, so this empties the queue as well: a
  // second Of sees only newer requests. That is also why tests call Requests() bare just before
  // the action they measure.
  std::vector<CSBackStageActivityReq> Of(int handle) {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == handle && r.act_id() == ID::TWELVE_YARD_SHOOT) out.push_back(r);
    return out;
  }
  // A missing or differently typed node gives a marker text, so the comparison fails with a
  // readable message instead of dereferencing null.
  std::string TextOf(std::string_view n) {
    auto* t = ctrl->GetView()->GetNode<engine::Text>(n);
    return t ? t->GetString() : "<none>";
  }
  // A node that is not in the view counts as hidden, the same as one switched off.
  bool Shown(std::string_view n) {
    engine::Node* node = ctrl->GetView()->GetNode(n);
    return node && node->IsVisible();
  }
};

// Calls the page's static functions directly, with no window or act open, so each number follows
// from the arguments alone.
TEST(BackStageTwelveYardRules, FlightsGoldRatesAndTheChargeLine) {
  const engine::Vec2 target{100, 200};
  // Traced from target (100, 200): the goal ends at y 150, the first control point sits 160 above
  // it at 310, and the second 60 lower at 250. Index 3 flies straight, so the sideways distance of
  // 50 has no effect here.
  Page::Flight f = Page::PlanFlight(true, 3, target, 50, 160, 2);
  EXPECT_DOUBLE_EQ(f.end.y, 150) << "picNum 2 lowers the goal by 50";
  EXPECT_DOUBLE_EQ(f.c1.x, f.end.x) << "straight above";
  EXPECT_DOUBLE_EQ(f.c1.y, f.end.y + 160);
  EXPECT_DOUBLE_EQ(f.c2.x, f.c1.x);
  EXPECT_DOUBLE_EQ(f.c2.y, f.c1.y - 60);
  EXPECT_FALSE(f.flip);
  // Index 10 bends to the left: the first control point is 100 - 50 = 50, and the second comes 10
  // back towards the target, to 60. This is the side that flips the picture.
  f = Page::PlanFlight(true, 10, target, 50, 160, 9);
  EXPECT_DOUBLE_EQ(f.end.y, 200) << "an unknown picNum has no offset";
  EXPECT_DOUBLE_EQ(f.c1.x, 50) << "mirrored";
  EXPECT_DOUBLE_EQ(f.c2.x, 60);
  EXPECT_TRUE(f.flip);
  // Index 20 bends the other way, 100 + 50 = 150 and then 140. A height without any picNum is
  // accepted too.
  f = Page::PlanFlight(true, 20, target, 50, 160, std::nullopt);
  EXPECT_DOUBLE_EQ(f.c1.x, 150);
  EXPECT_DOUBLE_EQ(f.c2.x, 140);
  // A miss ignores picNum even when one is given; with a height of 200 the first control point is
  // at 200 + 200 = 400.
  f = Page::PlanFlight(false, 30, target, 0, 200, 1);
  EXPECT_DOUBLE_EQ(f.end.y, 200) << "a miss ends on its target";
  EXPECT_DOUBLE_EQ(f.c1.y, 400);

  // The ball pair is a range with both ends included: levels 3, 4 and 5 take the row's 300, while
  // 1, 2 and 6 fall back to the level's own 100.
  const nlohmann::json height = {{"showRate", {{{"ball", {3, 5}}, {"goldRate", 300}}}}};
  for (int lv = 1; lv <= 6; ++lv)
    EXPECT_EQ(Page::GoldRate(height, {{"goldRate", 100}}, lv), lv >= 3 && lv <= 5 ? 300 : 100) << lv;

  // With a rate of 10, the missing 100 - 59 = 41 comes to 4.1, which must round up to 5: paying 4
  // would still leave the player short.
  ScopedNamedTable rate("GameMoneyExchangeRate");
  rate.Set(std::make_shared<const nlohmann::json>(10));
  EXPECT_EQ(Page::ChargeTip(59, 100), "还需充值5元可参与");
  // Reaching the threshold exactly is enough, and a charge above it must not give a negative
  // amount.
  EXPECT_EQ(Page::ChargeTip(100, 100), "");
  EXPECT_EQ(Page::ChargeTip(500, 100), "");
}

// The steps build on one another: each answer is merged into the record the previous one left, so
// the expected row counts, costs and event counts are running totals. Moving a step changes the
// numbers after it.
TEST_F(BackStageTwelveYardTest, TheRecordMergesPerAnswerAndTheRefreshCostCountsRefreshes) {
  OpenActs({{ID::TWELVE_YARD_SHOOT, 9}});
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootRefrCost(), 0) << "unconfigured";
  // Without a record the refresh count is taken as zero, which leaves the base cost of 10.
  Config(ID::TWELVE_YARD_SHOOT, 9, kCfg);
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootRefrCost(), 10) << "before data";
  // Records and refreshes are counted apart from kicks, since a kick starts the ball's flight and
  // has its own event.
  int fired_data = 0, fired_play = 0;
  ScopedBinding a(GlobalEventSystem::Bind(E::TWELVEYARD_SHOOT_DATA, [&] { ++fired_data; }));
  ScopedBinding b(GlobalEventSystem::Bind(E::TWELVEYARD_SHOOT_PLAY, [&] { ++fired_play; }));
  // Three refreshes so far: 10 + 3 * 5 = 25. The record carries get_n 77, yet the stored value
  // must read 0.
  Data(Shoot(2, 30, 30));
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootRefrCost(), 25);
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData()->get_n, 0) << "the first record's get_n";
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData()->record_list.size(), 30u);
  EXPECT_EQ(fired_data, 1);
  // A later record appends its rows and keeps refr_n.
  Data(Shoot(3, 30, 20, 9));
  // 30 + 20 rows reach 50 with nothing dropped yet. Had the second record's refr_n of 9 been
  // taken, the cost below would be 10 + 9 * 5 = 55 instead of 25.
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData()->record_list.size(), 50u);
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData()->record_list.front().name, "p0");
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootRefrCost(), 25);
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootBallLv(), 3);
  // A kick of three more rows drops the three oldest and leaves the level copy.
  Result(Kick(40, 3));
  // A reference into the live record, good for the reads right below. 50 + 3 rows are cut back to
  // 50 from the front, so p0 to p2 leave and k2 is last.
  const auto& rows = data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData()->record_list;
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows.front().name, "p3");
  EXPECT_EQ(rows.back().name, "k2");
  // The two levels now differ on purpose: the record takes the kick's 2 while the separate copy
  // stays at 3 from the last record.
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData()->ball_lv, 2);
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootBallLv(), 3);
  EXPECT_EQ(fired_play, 1);
  EXPECT_EQ(fired_data, 2);
  // A refresh answer, unlike a kick, does move the level copy, here to 1, and its count of 4 gives
  // 10 + 4 * 5 = 30. It fires the data event, not a flight.
  BsActResult refresh;
  refresh.set_act_id(ID::TWELVE_YARD_SHOOT);
  refresh.mutable_twelveyard_shoot()->set_oper_type(4);
  refresh.mutable_twelveyard_shoot()->set_refr_n(4);
  refresh.mutable_twelveyard_shoot()->set_ball_lv(1);
  Result(refresh);
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootRefrCost(), 30);
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootBallLv(), 1);
  EXPECT_EQ(fired_data, 3);
  // The record outlives the act.
  Entry(OT::DEL_ACT, ID::TWELVE_YARD_SHOOT, 9);
  EXPECT_TRUE(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootData());
}

// Plays a miss with the result switch off and then a goal with it on, to tell apart what the
// outcome decides and what the switch decides.
TEST_F(BackStageTwelveYardTest, AGoalWithTheSwitchOnShowsNoPanelResetsTheLevelCopyAndReportsTheGoal) {
  ScopedNamedTable rate("GameMoneyExchangeRate");
  rate.Set(std::make_shared<const nlohmann::json>(10));
  OpenShoot();
  Page* page = OpenPage();
  ASSERT_TRUE(page);
  // Level 2 picks the second ball's costNum of 20, and the default refr_n of 3 gives the refresh
  // cost of 25.
  Data(Shoot(2, 30, 2));
  EXPECT_EQ(TextOf("txt_12yard_shoot_9"), "还需充值5元可参与");
  EXPECT_EQ(TextOf("txt_12yard_shoot_4"), "25");
  EXPECT_EQ(TextOf("txt_12yard_shoot_3"), "20");
  EXPECT_TRUE(Shown("shoot_award_panel")) << "level 2";
  // A miss, switch off: the panel reads the miss and nothing more is sent.
  Requests();
  Result(Kick(0, 1));
  EXPECT_TRUE(page->Flying());
  // The target index tells the outcome: 25 to 32 are misses, and a goal stays at 24 or below.
  EXPECT_GE(page->LastTarget(), 25);
  EXPECT_LE(page->LastTarget(), 32);
  // The result is handled only after the flight and the reset delay have both run; the extra 0.1
  // second carries the clock past the end.
  h.Advance(Page::kFlightSeconds + Page::kResetDelay + 0.1);
  EXPECT_FALSE(page->Flying());
  EXPECT_TRUE(Shown("layout_touch_12yard_shoot2"));
  EXPECT_EQ(TextOf("txt_12yard_result_tip1"), "错失！");
  EXPECT_TRUE(Of(OT::ACT_HANDLE).empty());
  // Hidden by hand, so that if the panel is seen after the goal below, it can only be the goal
  // that opened it.
  ctrl->GetView()->GetNode("layout_touch_12yard_shoot2")->SetVisible(false);
  page->OnSwitchClick();
  ASSERT_TRUE(page->ResultSwitchOn());
  Result(Kick(40, 1));
  EXPECT_LE(page->LastTarget(), 24);
  h.Advance(Page::kFlightSeconds + Page::kResetDelay + 0.1);
  EXPECT_FALSE(Shown("layout_touch_12yard_shoot2"));
  // The kick's answer carried level 2, so a 1 here is a reset after the goal and not a value
  // copied from the answer.
  EXPECT_EQ(data->Kind<BsTwelveYardShootKind>().GetTwelveYardShootBallLv(), 1);
  // The miss's requests were already taken out above, so the single one left belongs to the goal:
  // operation 3, sent although the panel was skipped.
  const auto sent = Of(OT::ACT_HANDLE);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 3);
}

// Rates are fractions and gold rates are hundredths: 0.125 must read 12.5, and 5 must read 0.05,
// with neither trailing zeros nor binary noise.
TEST_F(BackStageTwelveYardTest, TheGoalAndGoldRatesShowTheirFractionsUnrounded) {
  OpenShoot();
  Page* page = OpenPage();
  ASSERT_TRUE(page);
  auto text = [](int n) { return Language::Get("BackStageActivity", "TwelveYardTexts", n).value_or("?"); };
  // The rate is kept as text because it is pasted into the configuration and parsed there, just
  // like a real one; the gold rate is an integer, where 150 reads 1.5.
  struct Case {
    const char* rate;
    int gold_rate;
    const char* goal_shown;
    const char* gold_shown;
  };
  // 0.29 x 100 is 28.999... in binary: the text still reads 29.
  for (const Case& c :
       {Case{"0.29", 150, "29", "1.5"}, Case{"0.5", 300, "50", "3"}, Case{"0.125", 5, "12.5", "0.05"}}) {
    Config(ID::TWELVE_YARD_SHOOT, 9,
           std::string("{act_name = 't', end_time = 4102444800, config = {dailyRecharge = 100, Awards = {{high = 2,"
                       " rate = ") +
               c.rate + ", ballList = {{costNum = 10, goldRate = " + std::to_string(c.gold_rate) + "}}}}}}");
    // Sent after the new configuration and before the texts are read. Level 1 is the only level
    // this ballList has, and no rows are added.
    Data(Shoot(1, 30, 0));
    EXPECT_EQ(TextOf("txt_12yard_shoot_1"), FormatText(text(3), c.goal_shown)) << c.rate;
    EXPECT_EQ(TextOf("txt_12yard_shoot_6"), FormatText(text(4), c.gold_shown)) << c.gold_rate;
  }
}

// The argument is a step, not a level: 1 - 1 = 0 and 3 + 1 = 4 both fall outside the three balls,
// so the client refuses them by itself.
TEST_F(BackStageTwelveYardTest, LevelsOutsideTheBallListFloatTheirTextsAndSendNothing) {
  OpenShoot();
  Page* page = OpenPage();
  ASSERT_TRUE(page);
  Data(Shoot(1, 30, 0));
  Requests();
  page->OnChangeLvClick(-1);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "不能再降等级！");
  Data(Shoot(3, 30, 0));
  page->OnChangeLvClick(1);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "已经达到最高等级！");
  EXPECT_TRUE(Of(OT::ACT_HANDLE).empty());
  // From level 3 one step down is valid; the request names the wanted level, 2, and not the step.
  page->OnChangeLvClick(-1);
  const auto sent = Of(OT::ACT_HANDLE);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 1);
}

// Presses the real buttons rather than calling handlers, so the wiring between button and
// operation is covered as well.
TEST_F(BackStageTwelveYardTest, TheKickAndRefreshButtonsSendTheirOperationsAndTheListShowsEveryKick) {
  OpenShoot();
  Page* page = OpenPage();
  ASSERT_TRUE(page);
  Data(Shoot(1, 30, 2));
  Data(Shoot(1, 30, 1));
  ASSERT_TRUE(page->GetRecordList());
  std::vector<std::string> names;
  // any_cast to a reference throws when the row holds another type, so this also pins the type the
  // list is fed with.
  for (const std::any& row : page->GetRecordList()->GetDataList())
    names.push_back(std::any_cast<const BsTwelveYardRow&>(row).name);
  EXPECT_EQ(names, (std::vector<std::string>{"p0", "p1", "p0"})) << "oldest first, later rows appended";
  struct Press {
    const char* button;
    int oper_type;
  };
  for (const Press& p : {Press{"btn_kickball", 2}, Press{"btn_refr_obstacleheight", 4}}) {
    Requests();
    ASSERT_TRUE(h.Click(p.button)) << p.button;
    h.Step(2);
    const auto sent = Of(OT::ACT_HANDLE);
    ASSERT_EQ(sent.size(), 1u) << p.button;
    EXPECT_EQ(sent[0].award_index(), 1) << p.button;
    EXPECT_EQ(sent[0].oper_type(), p.oper_type) << p.button;
  }
}

// Starts at level 2 of 3, the one level from which both arrows lead to a valid level.
TEST_F(BackStageTwelveYardTest, TheLevelBallHelpRecordAndSwitchControlsDoWhatTheyShow) {
  OpenShoot();
  Page* page = OpenPage();
  ASSERT_TRUE(page);
  Data(Shoot(2, 30, 1));
  // From level 2 the arrows ask for the next level up or down; the ball itself kicks.
  struct Press {
    // For the arrows, operation 1, award_index is the wanted level; for a kick, operation 2, it is
    // 1 even though the ball is at level 2.
    const char* control;
    int award_index, oper_type;
  };
  for (const Press& p :
       {Press{"btn_12yard_uplv", 3, 1}, Press{"btn_12yard_downlv", 1, 1}, Press{"img_12yard_ball", 1, 2}}) {
    // No answer is fed between presses, so the level stays 2: the down arrow asks for 1, not for
    // 2, which shows that pressing up alone changes nothing locally.
    Requests();
    ASSERT_TRUE(h.Click(p.control)) << p.control;
    const auto sent = Of(OT::ACT_HANDLE);
    ASSERT_EQ(sent.size(), 1u) << p.control;
    EXPECT_EQ(sent[0].award_index(), p.award_index) << p.control;
    EXPECT_EQ(sent[0].oper_type(), p.oper_type) << p.control;
  }

  ASSERT_TRUE(DescTip::Instance);
  ASSERT_TRUE(h.Click("btn_12yard_help"));
  EXPECT_TRUE(DescTip::Instance->IsOpen());
  EXPECT_EQ(DescTip::Instance->GetContent(), Language::Get("BackStageActivity", "TwelveYardContent", 1).value_or("?"));
  EXPECT_EQ(DescTip::Instance->GetTitle(), Language::Get("BackStageActivity", "Title", 1).value_or("?"));
  DescTip::Instance->Close();
  h.Step(2);

  // The record link shows the records; their close button and a touch on the panel hide them.
  ASSERT_TRUE(h.Click("txt_12yard_record"));
  EXPECT_TRUE(Shown("layout_touch_12yard_shoot1"));
  ASSERT_TRUE(h.Click("btn_12yardshoot_closereco"));
  EXPECT_FALSE(Shown("layout_touch_12yard_shoot1"));
  ASSERT_TRUE(h.Click("txt_12yard_record"));
  ASSERT_TRUE(Shown("layout_touch_12yard_shoot1"));
  // Taps 4 units inside the panel's lower corner, in world coordinates, to touch the panel itself
  // and not its close button.
  const engine::Rect box = ctrl->GetView()->GetNode("layout_touch_12yard_shoot1")->GetBoundingBoxInWorld();
  h.TapAt({box.MinX() + 4, box.MinY() + 4});
  EXPECT_FALSE(Shown("layout_touch_12yard_shoot1"));

  // The check box flips the result switch and its tick.
  const bool on = page->ResultSwitchOn();
  ASSERT_TRUE(h.Click("img_check1"));
  EXPECT_NE(page->ResultSwitchOn(), on);
  EXPECT_EQ(Shown("img_setting_hook1"), !on);
  ASSERT_TRUE(h.Click("img_check1"));
  EXPECT_EQ(page->ResultSwitchOn(), on);
  EXPECT_EQ(Shown("img_setting_hook1"), on);
}

// The count in the record is turned into a deadline that runs on the client's clock; the tests
// move that clock with Advance and count the data requests.
TEST_F(BackStageTwelveYardTest, APassedDeadlineAsksOnceASecondUntilALaterOneArrives) {
  OpenShoot();
  Page* page = OpenPage();
  ASSERT_TRUE(page);
  Data(Shoot(1, 2, 0));
  Requests();
  h.Advance(1.5);
  EXPECT_TRUE(Of(OT::ACT_DATA).empty()) << "not yet due";
  h.Advance(3.0);
  // 4.5 seconds have passed against a deadline of 2, so about 2.5 seconds are overdue: room for
  // three requests at one a second, and far fewer than one per frame.
  const std::size_t asked = Of(OT::ACT_DATA).size();
  EXPECT_GE(asked, 1u);
  EXPECT_LE(asked, 3u) << "once a second";
  // A negative count is a deadline already passed, like any other.
  Data(Shoot(1, -1, 0));
  Requests();
  h.Advance(3.0);
  EXPECT_GE(Of(OT::ACT_DATA).size(), 2u);
  // The time shown stops at zero and does not go below it for the count of -1.
  EXPECT_EQ(TextOf("txt_12yard_shoot_5"),
            FormatText(Language::Get("BackStageActivity", "TwelveYardTexts", 5).value_or("?"),
                       TimeUtil::FormatSecond2Str(0, 1)));
  Data(Shoot(1, 60, 0));
  Requests();
  h.Advance(3.0);
  EXPECT_TRUE(Of(OT::ACT_DATA).empty()) << "a later deadline stops the asking";
}

}  // namespace

namespace {

// Builds a single row outside any list and joins the segments its rich text ends up with, which is
// what the player reads.
TEST_F(BackStageTwelveYardTest, AKickRowShowsThePlayersMarkupAsText) {
  auto row = engine::MakeRef<TwelveYardRecItem>();
  row->Build();
  std::string shown;
  // Returns an empty text when the node is missing, so the find below fails. The result is also
  // kept in shown for the failure message.
  auto text = [&] {
    shown.clear();
    auto* r = dynamic_cast<engine::RichText*>(row->GetChildByName("txt_desc"));
    if (r)
      for (const auto& seg : r->GetElements()) shown += seg.text;
    return shown;
  };
  // The name has the form of a rich text tag. If it were parsed, the braces would vanish from the
  // segments, and a player could put markup into other players' lists.
  row->SetData(BsTwelveYardRow{"{openlink;x}", 2, 0});
  EXPECT_NE(text().find("{openlink;x}"), std::string::npos) << shown;
  row->SetData(BsTwelveYardRow{"a", 3, 500});
  EXPECT_NE(text().find("500"), std::string::npos) << "a goal names its diamonds";
}

}  // namespace
