// The national window's rocket and moon pages: the finish-now price and the one data request a
// second once the countdown is over (page and model together), the task order, the part-award
// cells, the stage picture, the claim buttons, the ranking rows and the panels that close on a
// touch outside them.
#include <gtest/gtest.h>

#include "national_window_fixture.h"
#include "engine/game_scene.h"
#include "runtime/status.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_data.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_explore_page.h"
#include "game/back_stage_activity/national_day_acts/nati_rocket_page.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "achieve.pb.h"
#include "scene.pb.h"
#include "support/rich_plain.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Activity settings as Lua table text, with an end_time in the year 2100 so the act stays open.
// The numbers are chosen so each result can be worked out by hand: minMoney 7 with needTime 120
// for the first part, two awards only for the second part, and a firstAward only on the third.
// Changing a value here changes the literals expected in several tests below.
constexpr const char* kRocketCfg =
    "{act_name = '火箭', end_time = 4102444800, config = {withdraw = 100, build = 3, consume = 50, fuel = 2,"
    " dailyGift = {yuanbao = 600, build = 5, fuel = 6},"
    " exchangeCfg = {{consume = {{type = 0, id = 1001, count = 2}}, value = 4}, {consume = {{type = 0, id = 1001, "
    "count = 3}}}},"
    " buildCfg = {{needBuild = 10, needFuel = 5, needTime = 120, minMoney = 7,"
    " awards = {{type = 0, id = 1001, count = 1}}},"
    " {needBuild = 20, needFuel = 8, needTime = 300, minMoney = 9,"
    " awards = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1}}},"
    " {needBuild = 30, needFuel = 9, needTime = 600, minMoney = 11, awards = {{type = 0, id = 1002, count = 1}},"
    " firstAward = {{type = 0, id = 1003, count = 1}}}}}}";

// Adds to the shared window fixture the few things these tests need: an operation filter, a
// ready-made rocket state, and typed access to the two pages.
class NationalPagesTest : public NationalWindowTest {
 protected:
  // Returns the operation types sent for one act, in sending order, leaving out requests of other
  // handle types and other acts. It reads through Requests(), which hands over what was recorded
  // since the previous read, so two clicks checked one after the other give {2} and then {6}, not
  // {2, 6}.
  std::vector<int> Ops(int act) {
    std::vector<int> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE && r.act_id() == act) out.push_back(r.oper_type());
    return out;
  }
  // Builds a server push for the rocket act. rest is the remaining seconds, with -1 for no build
  // running; part is the zero-based index of the current part in buildCfg.
  static BsActData Rocket(int rest, int part) {
    BsActData d;
    d.set_act_id(ID::BUILD_ROCKET);
    d.set_cmd_id(6);
    BsBuildRocketInfo* r = d.mutable_build_rocket_info();
    r->set_rest_time(rest);
    r->set_buildpart(part);
    // The three award states must exist as elements, because the tests later overwrite the third
    // with set_part_award_state_t(2, ...), and a protobuf indexed setter needs an element already
    // at that index.
    for (int s : {0, 0, 0}) r->add_part_award_state_t(s);
    return d;
  }
  // Gives null when the window holds no page of this type for the act, so tests assert on it
  // before using the page.
  NatiBackStageBuildRocketPage* RocketPage() {
    return dynamic_cast<NatiBackStageBuildRocketPage*>(view()->GetPage(ID::BUILD_ROCKET));
  }
  NatiBackStageMoonExplorePage* MoonPage() {
    return dynamic_cast<NatiBackStageMoonExplorePage*>(view()->GetPage(ID::MOON_EXPLORE));
  }
};

// Walks one page through running, over and idle by pushing new data and advancing the clock. The
// finish price is minMoney times the started minutes: 61 s gives 7 x 2 = 14, 59 s gives 7 x 1 = 7.
TEST_F(NationalPagesTest, TheRocketCountdownPricesByStartedMinuteAndAsksOnceASecondWhenOver) {
  OpenOn(ID::BUILD_ROCKET, kRocketCfg);
  ASSERT_TRUE(RocketPage());
  Data(Rocket(61, 0));
  // Drops the requests that opening the window and the push caused, so that the zero count further
  // down covers only the running countdown.
  Requests();
  EXPECT_EQ(Text("txt_buildrocket9"), "立即完成需14钻") << "61 s: two started minutes of 7";
  const std::string cd = Language::Text("BackStageActivity", "BuildRocketCd");
  EXPECT_EQ(Text("txt_buildrocket8"), FormatText(cd, TimeUtil::FormatSecond2Str(61)));
  EXPECT_TRUE(Shown("btn_buildrocket5"));
  EXPECT_FALSE(Shown("btn_buildrocket1"));
  EXPECT_FALSE(Shown("layout_rocketquick"));
  // This label prices a complete build from needTime, not from the time left, so it reads 14
  // whatever rest_time is.
  EXPECT_EQ(Text("txt_buildrocket10"), "14钻") << "the whole build: 7 x 120 / 60";
  // Two seconds take the countdown from 61 to 59, across the minute boundary where the price falls
  // by one step.
  h.Advance(2.0);
  EXPECT_EQ(Text("txt_buildrocket9"), "立即完成需7钻") << "59 s left";
  EXPECT_EQ(Text("txt_buildrocket8"), FormatText(cd, TimeUtil::FormatSecond2Str(59)));
  EXPECT_EQ(Asks(ID::BUILD_ROCKET), 0);
  // Starting from 2 s and advancing 3 s lets the countdown run out on the client, without a push
  // that says so.
  Data(Rocket(2, 0));
  h.Advance(3.0);
  EXPECT_EQ(Text("txt_buildrocket9"), "") << "nothing to pay once the time is over";
  Requests();
  // Page timer and model timer both poll; one request goes out per second.
  h.Advance(5.0);
  // Five seconds should give about five requests; the bounds allow one tick either way for timer
  // phase. If the page and the model each sent their own, the count would be near ten and fail the
  // upper bound.
  const int asks = Asks(ID::BUILD_ROCKET);
  EXPECT_GE(asks, 4);
  EXPECT_LE(asks, 6);
  // Idle: the build button and the instant block show, the finish button hides.
  Data(Rocket(-1, 0));
  // A rest time of -1 is a different state from a countdown that has reached zero: it brings back
  // the build controls and, as the count after three more seconds shows, starts no polling.
  EXPECT_TRUE(Shown("btn_buildrocket1"));
  EXPECT_TRUE(Shown("layout_rocketquick"));
  EXPECT_FALSE(Shown("btn_buildrocket5"));
  EXPECT_EQ(Text("txt_buildrocket9"), "");
  Requests();
  h.Advance(3.0);
  EXPECT_EQ(Asks(ID::BUILD_ROCKET), 0);
  // The earned amounts.
  BsActData d = Rocket(-1, 0);
  d.mutable_build_rocket_info()->set_charge_money(250);
  d.mutable_build_rocket_info()->set_spend_money(120);
  Data(d);
  // Whole steps only: 250 charged at 100 per step gives 2 x 3 = 6 build material, and 120 spent at
  // 50 per step gives 2 x 2 = 4 fuel. The remainders of 50 and 20 earn nothing.
  EXPECT_EQ(Text("txt_buildrocket5"), "6");
  EXPECT_EQ(Text("txt_buildrocket6"), "4");
  // Buttons send their operations; nothing once the act closed.
  ASSERT_TRUE(h.Click(view()->GetNode("btn_buildrocket1")));
  EXPECT_EQ(Ops(ID::BUILD_ROCKET), std::vector<int>{2});
  ASSERT_TRUE(h.Click(view()->GetNode("btn_buildrocket6")));
  EXPECT_EQ(Ops(ID::BUILD_ROCKET), std::vector<int>{6});
}

// Checks how the part index and the third part's award state together choose the picture, the
// number of award cells and the button on show.
TEST_F(NationalPagesTest, TheRocketPartCellsStageAndClaimButtonFollowThePart) {
  OpenOn(ID::BUILD_ROCKET, kRocketCfg);
  struct Case {
    // Zero-based index of the current part, the same value that Rocket() takes.
    int part;
    // Award state of the third part; 1 means its award can be claimed.
    int state3;
    bool stage_shown;
    const char* stage;
    // Expected number of visible award cells. Part index 1 has two awards configured, so it is the
    // one case that shows both.
    int cells;
  };
  // With index 0 nothing is built yet and no picture shows. Index 2 appears twice because the
  // index alone does not settle the picture: with the third award claimable it is rocket3,
  // otherwise still rocket2.
  for (const Case& c : {Case{0, 0, false, "", 1}, Case{1, 0, true, "nationalday_rocket1", 2},
                        Case{2, 1, true, "nationalday_rocket3", 1}, Case{2, 0, true, "nationalday_rocket2", 1}}) {
    SCOPED_TRACE(c.part);
    BsActData d = Rocket(-1, c.part);
    d.mutable_build_rocket_info()->set_part_award_state_t(2, c.state3);
    Data(d);
    auto* stage = view()->GetNode<engine::ImageView>("img_rocketstage");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->IsVisible(), c.stage_shown);
    if (c.stage_shown) {
      EXPECT_NE(stage->GetPath().find(c.stage), std::string::npos) << stage->GetPath();
    }
    BaseCell* one = RocketPage()->GetPartCell(1);
    BaseCell* two = RocketPage()->GetPartCell(2);
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(one->IsVisible());
    EXPECT_EQ(two->IsVisible(), c.cells == 2);
    const std::optional<XuiPlaceholder> ph = view()->GetPlaceholder("ph_rocket_cell2");
    ASSERT_TRUE(ph);
    // With two cells the first sits exactly on the placeholder; a lone cell is moved 56 to the
    // right of it. Both cells exist in either case and only visibility and position change.
    EXPECT_DOUBLE_EQ(one->GetPosition().x, ph->x + (c.cells == 2 ? 0 : 56));
  }
  // The rocket's third part's award claimable after the build: the claim button replaces the build button.
  BsActData d = Rocket(-1, 2);
  d.mutable_build_rocket_info()->set_part_award_state_t(2, 1);
  Data(d);
  EXPECT_TRUE(Shown("btn_buildrocket4"));
  EXPECT_FALSE(Shown("btn_buildrocket1"));
  ASSERT_TRUE(h.Click(view()->GetNode("btn_buildrocket4")));
  EXPECT_EQ(Ops(ID::BUILD_ROCKET), std::vector<int>{4});
}

// The first half checks the sorting as a plain function of the act info and the achievement state;
// the second half builds single rows by hand to check their text and claim button.
TEST_F(NationalPagesTest, RocketTasksListClaimableThenUnfinishedThenClaimedAndCountedProgressUnlocksAClaim) {
  AchieveData& a = *AchieveData::Instance;
  // 9201 unfinished, 9202 claimed, 9203 claimable.
  a.SetFinish(9202);
  a.SetReward(9202, 1);
  a.SetFinish(9203);
  BsBuildRocketInfo info;
  for (int id : {9201, 9202, 9203}) info.add_achieve_list(id);
  const nlohmann::json cfg = nlohmann::json::object();
  std::vector<int> order;
  // index is the one-based position in achieve_list, so the expected {3, 1, 2} stands for 9203
  // (claimable), 9201 (unfinished), 9202 (claimed).
  for (const BsRocketTaskRow& r : NatiBackStageBuildRocketPage::TaskRows(info, cfg)) order.push_back(r.index);
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));

  // A row whose counted progress reaches its goal while the server's flag is still 0.
  OpenOn(ID::BUILD_ROCKET, kRocketCfg);
  // The row template comes from the window's layout, so a row can be built here on its own,
  // without filling the page's list.
  const std::optional<XuiPlaceholder> ph = view()->GetPlaceholder("ph_rocket_task_item");
  ASSERT_TRUE(ph);
  struct Case {
    int count;
    int finish, reward;
    const char* tail;
    bool claim_shown, claim_enabled;
  };
  // The goal is 3. A count of 3 with both flags at 0 is already claimable, 2 is not and hides the
  // button, and finish 1 with reward 1 counts as claimed even though the count is 0, leaving the
  // button visible but disabled.
  for (const Case& c : {Case{3, 0, 0, "(待领奖)", true, true}, Case{2, 0, 0, "(2/3)", false, false},
                        Case{0, 1, 1, "(已完成)", true, false}}) {
    SCOPED_TRACE(c.tail);
    auto cell = engine::MakeRef<BackStageBuildRocketTaskRender>(ph->template_node);
    cell->Build();
    BsRocketTaskRow row;
    row.config.name = "任务";
    row.config.conds = {{77, 3}};
    // The pair is finish flag first, reward flag second, matching the order of the case's fields.
    row.state = {c.finish, c.reward};
    row.finishCount = c.count;
    row.achieveId = 9301;
    cell->SetData(row);
    auto* rich = dynamic_cast<engine::RichText*>(cell->FindDescendantByName("rich_text1"));
    auto* claim = dynamic_cast<engine::Button*>(cell->FindDescendantByName("btn_1"));
    ASSERT_TRUE(rich && claim);
    EXPECT_EQ(test_support::RichPlain(rich), std::string("任务 ") + c.tail);
    EXPECT_EQ(claim->IsVisible(), c.claim_shown);
    // The enabled state is compared only where the button is meant to show; on a hidden button it
    // has no visible effect.
    if (c.claim_shown) {
      EXPECT_EQ(claim->IsEnabled(), c.claim_enabled);
    }
  }
}

TEST_F(NationalPagesTest, TheRocketPageListsItsTasksAndReordersThemWhenAnAchievementChanges) {
  OpenOn(ID::BUILD_ROCKET, kRocketCfg);
  ASSERT_TRUE(RocketPage() && RocketPage()->GetTaskList());
  ListView* list = RocketPage()->GetTaskList();
  ASSERT_TRUE(list->GetView());
  EXPECT_TRUE(list->GetView()->GetChildByName("img_rocket_arrow")) << "the arrow lies over the list's end";
  BsActData d = Rocket(-1, 0);
  for (int id : {9201, 9202}) d.mutable_build_rocket_info()->add_achieve_list(id);
  Data(d);
  // Reads the rows' data rather than their cells, so the check does not depend on which rows are
  // scrolled into view. The reference any_cast throws if the list holds another row type.
  auto order = [&] {
    std::vector<int> ids;
    for (const std::any& row : list->GetDataList()) ids.push_back(std::any_cast<const BsRocketTaskRow&>(row).achieveId);
    return ids;
  };
  EXPECT_EQ(order(), (std::vector<int>{9201, 9202}));
  // The second task finishes: its claim row moves first on the achievement's own change.
  SCFinishOneAchieve done;
  done.set_achieve_id(9202);
  h.Push(done);
  // No new rocket data is pushed between the two order checks, so the list has to re-sort from the
  // achievement message alone. 9202 becomes claimable and passes the unfinished 9201.
  h.Step(2);
  EXPECT_EQ(order(), (std::vector<int>{9202, 9201}));
}

// The go button of an unfinished task row (the rocket's and the moon worship's share it): shown
// only for a task with a target, it teleports there and closes the national window.
TEST_F(NationalPagesTest, ATaskRowsGoButtonTeleportsToItsTargetAndClosesTheWindow) {
  OpenOn(ID::BUILD_ROCKET, kRocketCfg);
  const std::optional<XuiPlaceholder> ph = view()->GetPlaceholder("ph_rocket_task_item");
  ASSERT_TRUE(ph);
  // Builds an unfinished row, with no progress or flags set, for a given target or for none.
  // Unlike the rows that are only read in the earlier test, this one is attached to the window's
  // root, since its button gets clicked.
  auto row_cell = [&](std::optional<int> tele) {
    auto cell = engine::MakeRef<BackStageBuildRocketTaskRender>(ph->template_node);
    cell->Build();
    BsRocketTaskRow row;
    row.config.conds = {{77, 3}};
    row.achieveId = 9301;
    row.teleId = tele;
    cell->SetData(row);
    view()->GetRootNode()->AddChild(cell.get(), 50);
    return cell;
  };
  EXPECT_FALSE(row_cell(std::nullopt)->FindDescendantByName("btn_2")->IsVisible()) << "no target, no go button";
  auto cell = row_cell(41);
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("btn_2")));
  h.Step();
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  // This has to be an ASSERT: calling back() on an empty vector is undefined, so the test must
  // stop here if nothing was sent.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.back().tele_id(), 41);
  EXPECT_FALSE(view()->IsOpen());
}

// A finished task row's claim asks for the achievement's award.
TEST_F(NationalPagesTest, AFinishedTaskRowsClaimAsksForItsAchievementsAward) {
  OpenOn(ID::BUILD_ROCKET, kRocketCfg);
  const std::optional<XuiPlaceholder> ph = view()->GetPlaceholder("ph_rocket_task_item");
  ASSERT_TRUE(ph);
  auto cell = engine::MakeRef<BackStageBuildRocketTaskRender>(ph->template_node);
  cell->Build();
  BsRocketTaskRow row;
  row.config.conds = {{77, 3}};
  // Progress equal to the goal of 3, with the flags left unset, is enough to make the row
  // claimable.
  row.finishCount = 3;
  row.achieveId = 9302;
  cell->SetData(row);
  view()->GetRootNode()->AddChild(cell.get(), 50);
  ASSERT_TRUE(cell->FindDescendantByName("btn_1")->IsVisible());
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("btn_1")));
  h.Step();
  const auto sent = h.Sent<CSAchieveRewardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.back().achieve_id(), 9302);
}

// Both exchange rows consume item 1001, so that is the one item whose arrival should change the
// panel's text.
TEST_F(NationalPagesTest, TheExchangePanelsMaterialCountFollowsTheBag) {
  // Starts from an empty bag with 20 grids, so items left in the shared singletons by earlier code
  // cannot affect the count.
  ItemData::Instance->SetDataList({});
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 20);
  OpenOn(ID::BUILD_ROCKET, kRocketCfg);
  Data(Rocket(-1, 0));
  // The text with no material is kept as the baseline, which lets the test tell "unchanged" from
  // "changed" without spelling out the wording.
  const std::string none = Text("txt_rocket_panel2_1");
  AddToBag(1002, 4, 1);  // not the material: nothing changes
  h.Step();
  EXPECT_EQ(Text("txt_rocket_panel2_1"), none);
  AddToBag(1001, 7, 2);  // the exchange's material
  h.Step();
  EXPECT_NE(Text("txt_rocket_panel2_1"), none);
  // The text must contain the new amount and not merely differ from the baseline.
  EXPECT_NE(Text("txt_rocket_panel2_1").find('7'), std::string::npos) << Text("txt_rocket_panel2_1");
}

TEST_F(NationalPagesTest, TheRocketPanelsOpenOnTheirButtonsAndCloseOnATouchOutside) {
  OpenOn(ID::BUILD_ROCKET, kRocketCfg);
  Data(Rocket(-1, 0));
  EXPECT_FALSE(Shown("layout_rocket_panel1"));
  // The configured yuanbao of 600 is shown as 6, that is divided by 100.
  EXPECT_EQ(Text("txt_rocket_panel1_1"), "累充6元即可领取");
  ASSERT_TRUE(h.Click(view()->GetNode("btn_buildrocket2")));
  h.Step();
  EXPECT_TRUE(Shown("layout_rocket_panel1"));
  // A touch on the panel's own area keeps it.
  ASSERT_TRUE(h.Click(view()->GetNode("txt_rocket_panel1_1")));
  EXPECT_TRUE(Shown("layout_rocket_panel1"));
  // The corner lies outside the panel, so this touch closes it, while the click on the panel's
  // text just before did not.
  TouchCorner();
  EXPECT_FALSE(Shown("layout_rocket_panel1"));
  // The gift image claims; the exchange panel lists its rows.
  ASSERT_TRUE(h.Click(view()->GetNode("btn_buildrocket2")));
  h.Step();
  ASSERT_TRUE(h.Click(view()->GetNode("rocket_materialgift_bg")));
  EXPECT_EQ(Ops(ID::BUILD_ROCKET), std::vector<int>{1});
  ASSERT_TRUE(h.Click(view()->GetNode("btn_rocket_closepanel1")));
  EXPECT_FALSE(Shown("layout_rocket_panel1"));
  ASSERT_TRUE(h.Click(view()->GetNode("btn_buildrocket3")));
  h.Step();
  EXPECT_TRUE(Shown("layout_rocket_panel2"));
  ASSERT_TRUE(RocketPage()->GetExchangeList());
  // One row per exchangeCfg entry, including the second, which has no value field.
  EXPECT_EQ(RocketPage()->GetExchangeList()->GetCount(), 2);
  EXPECT_EQ(Text("txt_rocket_panel2_1"), "拥有航天物资*0");
  TouchCorner();
  EXPECT_FALSE(Shown("layout_rocket_panel2"));
}

// Six areas, of which the first two carry costs and only the first has awards. In Rewards, num is
// how many ranks a tier covers: rank 1, ranks 2 to 3, ranks 4 to 10, and a last tier with none,
// which makes 1 + 2 + 7 + 0 = 10 rows.
constexpr const char* kMoonCfg =
    "{act_name = '探月', end_time = 4102444800, config = {rankLimit = 5,"
    " Rewards = {{firstRank = 1, num = 1, needMinValue = 50}, {firstRank = 2, num = 2, needMinValue = 30},"
    " {firstRank = 4, num = 7, needMinValue = 10}, {firstRank = 11, num = 0, needMinValue = 1}},"
    " areaCfg = {{totalExplore = 100, needRocket = 1, needFuel = 2, needTime = 120, minMoney = 10,"
    " exploreAward = {{type = 0, id = 1001, count = 1}}, areaAward = {{type = 0, id = 1002, count = 1}}},"
    " {totalExplore = 100, needRocket = 2, needFuel = 3, needTime = 60, minMoney = 20},"
    " {totalExplore = 100}, {totalExplore = 100}, {totalExplore = 100}, {totalExplore = 100}}}}";

// Builds a server push for the moon act. area is zero-based, rest is the remaining seconds or -1
// when no exploration runs, and the last two arguments are the claim states of the exploration
// award and the area award.
BsActData Moon(int area, int rest, int explore = 0, int areastate = 0) {
  BsActData d;
  d.set_act_id(ID::MOON_EXPLORE);
  d.set_cmd_id(6);
  BsMoonExploreInfo* m = d.mutable_moon_explore_info();
  m->set_area(area);
  m->set_rest_time(rest);
  m->set_explorestate(explore);
  m->set_areastate(areastate);
  // Four ranked players with 99 down to 96 rockets, fewer than the ten configured ranks, so the
  // ranking must fill the rest with empty rows.
  for (int i = 1; i <= 4; ++i) {
    BsMoonRocketRank* r = m->add_rocketnumrank();
    r->set_name("玩家" + std::to_string(i));
    r->set_rocketnum(100 - i);
  }
  // Only the first area gets a leader; the other areas have no entry, which is what the "暂无" check
  // for area 6 relies on.
  m->add_arearank()->set_name("霸主");
  return d;
}

// Pushes three idle states in turn: a fresh first area, the same area with both awards claimable,
// and the last area.
TEST_F(NationalPagesTest, TheMoonPageShowsTheAreaRankingAndButtonsByState) {
  OpenOn(ID::MOON_EXPLORE, kMoonCfg);
  ASSERT_TRUE(MoonPage());
  Data(Moon(0, -1));
  EXPECT_EQ(Text("txt_exploremoon1"), "月面探索--区域1");
  EXPECT_EQ(Text("txt_exploremoon2"), "霸主");
  EXPECT_EQ(Text("txt_exploremoon6"), "1");
  // The 5 comes from rankLimit in the config, not from the ranking data.
  EXPECT_EQ(Text("txt_exploremoon_rank1_1"), "至少发射5个火箭上榜");
  EXPECT_EQ(MoonPage()->GetEffectId(), NatiBackStageMoonExplorePage::kIdleEffect);
  ASSERT_TRUE(MoonPage()->GetAwardList());
  EXPECT_EQ(MoonPage()->GetAwardList()->GetCount(), 2) << "the exploration award, then the area award";
  EXPECT_TRUE(dynamic_cast<GridCell*>(MoonPage()->GetAwardList()->GetItemAt(1)));
  ASSERT_TRUE(MoonPage()->GetModel());
  EXPECT_EQ(MoonPage()->GetModel()->GetModelId(), NatiBackStageMoonExplorePage::kModel);
  // Tiers {1,1}, {2,2}, {4,7} and an empty one: ten rows; rows 5 on wait for a player.
  ListView* ranks = MoonPage()->GetRank1List();
  ASSERT_TRUE(ranks);
  ASSERT_EQ(ranks->GetCount(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    // The pointer form of any_cast gives null on a type mismatch, so a wrong row type fails the
    // assertion instead of throwing.
    const auto* row = std::any_cast<BsMoonRankRow>(&ranks->GetDataList()[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name.has_value(), i < 4);
    if (i >= 4) {
      EXPECT_EQ(row->rocketnum, 0);
    }
  }
  ASSERT_TRUE(MoonPage()->GetRank2List());
  // The area ranking has one row per configured area, although the push names a leader for one
  // only.
  EXPECT_EQ(MoonPage()->GetRank2List()->GetCount(), 6);
  // Both awards claimable: both claim buttons, no explore button nor instant block.
  Data(Moon(0, -1, 1, 1));
  EXPECT_TRUE(Shown("btn_exploremoon5"));
  EXPECT_TRUE(Shown("btn_exploremoon6"));
  EXPECT_FALSE(Shown("btn_exploremoon3"));
  EXPECT_FALSE(Shown("layout_exploremoonquick"));
  ASSERT_TRUE(h.Click(view()->GetNode("btn_exploremoon6")));
  EXPECT_EQ(Ops(ID::MOON_EXPLORE), std::vector<int>{4});
  // Area 6 of six: the background comes round to picture 1.
  Data(Moon(5, -1));
  EXPECT_EQ(Text("txt_exploremoon1"), "月面探索--区域6");
  auto* bg = view()->GetNode<engine::ImageView>("img_exploremoonbg");
  ASSERT_TRUE(bg);
  EXPECT_NE(bg->GetPath().find("nationalday_moon1.jpg"), std::string::npos) << bg->GetPath();
  EXPECT_EQ(Text("txt_exploremoon2"), "暂无");
}

// Follows the same course as the rocket's countdown test with a price of 10 per started minute,
// then checks an ignored result and the two ranking panels.
TEST_F(NationalPagesTest, AMoonExplorationCountsDownPricesAndPollsOnceASecondWhenOver) {
  OpenOn(ID::MOON_EXPLORE, kMoonCfg);
  ASSERT_TRUE(MoonPage() && MoonPage()->GetAwardList());
  ASSERT_TRUE(MoonPage()->GetAwardList()->GetView());
  EXPECT_TRUE(MoonPage()->GetAwardList()->GetView()->GetChildByName("img_exploremoonarrow"));
  Data(Moon(0, 61));
  EXPECT_EQ(MoonPage()->GetEffectId(), NatiBackStageMoonExplorePage::kRunningEffect);
  // The leading spaces are part of the label's text, so they belong in the expected value.
  EXPECT_EQ(Text("txt_exploremoon8"), "    20") << "61 s: two started minutes of 10";
  EXPECT_EQ(Text("txt_exploremoon6"), TimeUtil::FormatSecond2Str(61));
  h.Advance(2.0);
  // While an exploration runs this label holds the time left; in the idle state of the previous
  // test the same label reads "1".
  EXPECT_EQ(Text("txt_exploremoon6"), TimeUtil::FormatSecond2Str(59));
  EXPECT_TRUE(Shown("btn_exploremoon4"));
  EXPECT_FALSE(Shown("btn_exploremoon3"));
  Data(Moon(0, 2));
  h.Advance(3.0);
  EXPECT_EQ(Text("txt_exploremoon8"), "");
  Requests();
  h.Advance(5.0);
  const int asks = Asks(ID::MOON_EXPLORE);
  // The same bounds as for the rocket: about one request a second over five seconds, with one tick
  // of slack on either side.
  EXPECT_GE(asks, 4);
  EXPECT_LE(asks, 6);
  // A result of type 1 changes nothing shown.
  BsActResult r;
  r.set_act_id(ID::MOON_EXPLORE);
  r.set_cmd_id(6);
  // The update carries a rest time of -1, which would turn the page idle and hide the finish
  // button if it were applied. That button still showing is the proof that type 1 was ignored.
  r.mutable_moon_explore_update()->set_type(1);
  r.mutable_moon_explore_update()->set_rest_time(-1);
  Result(r);
  EXPECT_TRUE(Shown("btn_exploremoon4"));
  // The rocket ranking panel opens and closes on a touch outside.
  ASSERT_TRUE(h.Click(view()->GetNode("btn_exploremoon1")));
  h.Step();
  EXPECT_TRUE(Shown("layout_exploremoon_rank1"));
  TouchCorner();
  EXPECT_FALSE(Shown("layout_exploremoon_rank1"));
  // The area ranking panel opens on its button and closes on its own close.
  ASSERT_TRUE(h.Click(view()->GetNode("btn_exploremoon2")));
  h.Step();
  EXPECT_TRUE(Shown("layout_exploremoon_rank2"));
  ASSERT_TRUE(h.Click(view()->GetNode("btn_exploremoonrank2_close")));
  h.Step();
  EXPECT_FALSE(Shown("layout_exploremoon_rank2"));
}

}  // namespace
