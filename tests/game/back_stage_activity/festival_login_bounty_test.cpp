// The festival add-up login tiers and the festival special bounty's spawn watch: the countdown
// while its boss is dead, one data request per spawn time, also across a skipped second.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_festival_charge_pages.h"
#include "game/back_stage_activity/back_stage_festival_pages.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_festival_view.h"
#include "game/back_stage_activity/kinds/festival_bounty_kind.h"
#include "game/back_stage_activity/kinds/festival_login_kind.h"
#include "game/boss/boss_data.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "scene.pb.h"
#include "support/zone_scope.h"
#include "support/list_lead.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
using test_support::ZoneScope;

// Exactly 20822 days of 86400 seconds, so it is a midnight in UTC. Seconds added to it read
// directly as the time of day.
constexpr std::int64_t kMidnight = 1'799'020'800;
constexpr int kHour = 3600;

// A single award without a list around it; each configuration adds the outer braces and can so
// join several.
const std::string kAward = "{type = 0, id = 1001, count = 1}";

// Unlike a plain list of states, each entry carries its own position, numbered here from 1 in the
// order given.
BsActData Login(int days, std::vector<int> states) {
  BsActData d;
  d.set_act_id(ID::FESTIVAL_LOGIN);
  d.set_cmd_id(3);
  d.mutable_festival_login()->set_login_day(days);
  for (std::size_t i = 0; i < states.size(); ++i) {
    BsPosState* p = d.mutable_festival_login()->add_state_t();
    p->set_pos(static_cast<int>(i + 1));
    p->set_state(states[i]);
  }
  return d;
}

// Says that the first boss is the current one and whether it is alive: 0 for dead, 1 for alive.
BsActData Bounty(int alive) {
  BsActData d;
  d.set_act_id(ID::FESTIVAL_SPECIAL_BOUNTY);
  d.set_cmd_id(9);
  d.mutable_bounty()->set_boss_idx(1);
  d.mutable_bounty()->set_is_alive(alive);
  return d;
}

// Fixture for the login tiers and the bounty. The bounty tests move the server clock with At, call
// the spawn check themselves and count the data requests that come out, so the exact second of
// each check is under their control.
class FestivalLoginBountyTest : public BackStageTest {
 protected:
  BackStageLaberFestivalActView* Laber() { return ctrl->GetLaberView(); }
  // Sends the server time as a message and steps once, so the new time is in place before the next
  // check. The time may also go backwards.
  void At(int seconds_of_day) {
    SCServerTime t;
    t.set_server_time(kMidnight + seconds_of_day);
    h.Push(t);
    h.Step();
  }
  // Counts only data requests for the bounty. It reads them through Requests, so each call covers
  // what was sent since the last reading.
  int BountyRequests() {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_DATA && r.act_id() == ID::FESTIVAL_SPECIAL_BOUNTY) ++n;
    return n;
  }
  // One boss with two spawn times given in seconds of the day: 43200 is 12:00 and 72000 is 20:00.
  void OpenBounty() {
    OpenActs({{ID::FESTIVAL_SPECIAL_BOUNTY, 9}});
    Config(ID::FESTIVAL_SPECIAL_BOUNTY, 9,
           "{act_name = 'b', end_time = 4102444800, config = {BossList = {{boss = {{monsterId = 0}}, awards = {" +
               kAward + "}, mob_time_list = {43200, 72000}}}}}");
  }
  // Spawn times are times of day, so the zone is fixed; in another one kMidnight would not be the
  // start of a day.
  const ZoneScope zone_{"UTC"};
};

TEST_F(FestivalLoginBountyTest, LoginTiersListClaimableFirstAndKeepTheirOrderInTheModel) {
  OpenActs({{ID::FESTIVAL_LOGIN, 3}, {ID::LABER_DAILY_SIGNUP, 4}});
  // Data before the configuration: no tiers, the day count kept, no dot.
  Data(Login(2, {1}));
  ASSERT_TRUE(data->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginData());
  // The list exists but is empty. That differs from the state after the act closes, where there is
  // no list at all.
  EXPECT_TRUE(data->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginData()->empty());
  EXPECT_EQ(data->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginDayNum(), 2);
  EXPECT_FALSE(data->Kind<BsFestivalLoginKind>().IsFestivalAddupLoginNeedRemind());
  Config(ID::FESTIVAL_LOGIN, 3,
         "{act_name = 'l', end_time = 4102444800, config = {Awards = {{cond = 1, awards = {" + kAward +
             "}}, {cond = 2, awards = {" + kAward + "}}, {cond = 3, awards = {" + kAward + "}}, {cond = 4, awards = {" +
             kAward + "}}}}}");
  // Clears what the early data left, so the page opens on an empty list and the rows below can
  // come only from the next data.
  data->Kind<BsFestivalLoginKind>().ClearFestivalAddupLoginData();
  Laber()->Open(ID::FESTIVAL_LOGIN);
  h.Step(6);
  auto* page = dynamic_cast<BackStageFestivalAddupLoginPage*>(Laber()->GetPage(ID::FESTIVAL_LOGIN));
  ASSERT_TRUE(page && page->GetList() && page->GetNumberBar());
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  Data(Login(3, {2, 0, 1, 1}));
  h.Step(2);
  std::vector<int> order;
  for (int i = 1; i <= page->GetList()->GetCount(); ++i)
    order.push_back(page->GetList()->GetItemAt(i)->GetDataAs<BsTierRec>()->idx);
  // States 2, 0, 1, 1 put the claimable tiers 3 and 4 first, then tier 2, which is not reached,
  // and the claimed tier 1 last.
  EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 1}));
  // The sorting is the page's own: in the model the first entry is still tier 1. Data and results
  // address tiers by position, so that order has to stay.
  EXPECT_EQ((*data->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginData())[0].idx, 1);
  EXPECT_EQ((*data->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginData())[0].desc, "第1天");
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActFestivalLogin), 1);
  // A tier past the list changes nothing; a claim sends the tier's position.
  BsActResult r;
  // Only four tiers are configured, so position 5 names none of them. The reminder stays on
  // because tiers 3 and 4 are still claimable.
  r.set_act_id(ID::FESTIVAL_LOGIN);
  r.mutable_idx_state()->set_idx(5);
  r.mutable_idx_state()->set_state(2);
  Result(r);
  EXPECT_TRUE(data->Kind<BsFestivalLoginKind>().IsFestivalAddupLoginNeedRemind());
  Requests();
  auto* row = dynamic_cast<BackStageActFestivalAddupLoginRender*>(page->GetList()->GetItemAt(1));
  ASSERT_TRUE(row);
  row->OnClaim();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // The claim came from the top row, which shows tier 3, so the number sent is the tier's position
  // and not the row's.
  EXPECT_EQ(sent[0].award_index(), 3);
  EXPECT_EQ(sent[0].act_id(), ID::FESTIVAL_LOGIN);
  // Closing the act forgets tiers and days: the count reads 1.
  Entry(OT::DEL_ACT, ID::FESTIVAL_LOGIN, 3);
  EXPECT_FALSE(data->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginData());
  EXPECT_EQ(data->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginDayNum(), 1);
}

// Walks through one day with spawns at 12:00 and 20:00. Each spawn that passes while the boss is
// dead brings one request, and the next data says whether the boss is back.
TEST_F(FestivalLoginBountyTest, ADeadBossCountsDownToItsNextSpawnAndAsksOnceWhenItComes) {
  OpenBounty();
  At(10 * kHour);
  Data(Bounty(0));
  EXPECT_TRUE(data->Kind<BsFestivalBountyKind>().FestivalBountyTimerRunning());
  // At 10:00 the next spawn is the one at 12:00, two hours away.
  EXPECT_EQ(data->Kind<BsFestivalBountyKind>().GetFestivalBountyBossReliveCd(), std::optional<int>(2 * kHour));
  Requests();
  // One second before the spawn: the check must not ask early.
  At(12 * kHour - 1);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  EXPECT_EQ(BountyRequests(), 0);
  At(12 * kHour);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  // A second check within the same second; the spawn has already been asked for, so the count
  // below stays at 1.
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  EXPECT_EQ(BountyRequests(), 1);
  // Still dead: the countdown runs towards 20:00; a second data starts no second timer.
  Data(Bounty(0));
  At(12 * kHour + 1);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  EXPECT_EQ(BountyRequests(), 0);
  // One second past noon the target is 20:00, which leaves eight hours minus that second.
  EXPECT_EQ(data->Kind<BsFestivalBountyKind>().GetFestivalBountyBossReliveCd(), std::optional<int>(8 * kHour - 1));
  // The 20:00 spawn asks again; still dead after it, the day has no countdown and no request left.
  At(20 * kHour);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  EXPECT_EQ(BountyRequests(), 1);
  Data(Bounty(0));
  At(21 * kHour);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  // After the last spawn time of the day there is no next one, so the countdown is absent and not
  // zero.
  EXPECT_FALSE(data->Kind<BsFestivalBountyKind>().GetFestivalBountyBossReliveCd());
  EXPECT_EQ(BountyRequests(), 0);
  // Alive: no countdown, no request at a spawn time.
  Data(Bounty(1));
  // The clock goes back to just before noon, so the two checks cross a spawn time with the boss
  // alive.
  At(12 * kHour - 1);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  At(12 * kHour);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  EXPECT_FALSE(data->Kind<BsFestivalBountyKind>().GetFestivalBountyBossReliveCd());
  EXPECT_EQ(BountyRequests(), 0);
}

// The check has to notice that a spawn time was passed since the last check. A comparison with the
// exact second would miss 12:00:00 here, as no check runs then.
TEST_F(FestivalLoginBountyTest, ASkippedSpawnSecondStillAsksExactlyOnce) {
  OpenBounty();
  At(12 * kHour - 1);
  Data(Bounty(0));
  Requests();
  // A long frame: the check runs at 11:59:59 and next at 12:00:01.
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  At(12 * kHour + 1);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  // One more check after the late one: the noon spawn is used up and must not be asked for again.
  At(12 * kHour + 2);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  EXPECT_EQ(BountyRequests(), 1);
  // Past midnight the watch starts from 0 again.
  At(0);
  data->Kind<BsFestivalBountyKind>().CheckFestivalBountyBossAlive();
  EXPECT_EQ(BountyRequests(), 0);
}

TEST_F(FestivalLoginBountyTest, TheBountyPageShowsTheCountdownAndClosingTheActStopsTheWatch) {
  OpenActs({{ID::FESTIVAL_SPECIAL_BOUNTY, 9}, {ID::LABER_DAILY_SIGNUP, 4}});
  Config(ID::FESTIVAL_SPECIAL_BOUNTY, 9,
         "{act_name = 'b', end_time = 4102444800, config = {BossList = {{boss = {{monsterId = 0}}, awards = {" +
             kAward + ", " + kAward + "}, mob_time_list = {43200, 72000}}}}}");
  At(10 * kHour);
  Data(Bounty(0));
  Laber()->Open(ID::FESTIVAL_SPECIAL_BOUNTY);
  h.Step(6);
  auto* page = dynamic_cast<BackStageActFestivalBountyBossPage*>(Laber()->GetPage(ID::FESTIVAL_SPECIAL_BOUNTY));
  ASSERT_TRUE(page && page->GetAwardList());
  EXPECT_EQ(page->GetAwardList()->GetCount(), 2);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetAwardList()), 8) << "the first award sits 8 inside the list";
  // No monster record: no model.
  ASSERT_TRUE(page->GetModel());
  EXPECT_EQ(page->GetModel()->GetModelId(), 0);
  // A little over a second, enough for the running countdown to write its text.
  h.Advance(1.1);
  EXPECT_TRUE(Laber()->GetNode("bounty_boss_time_title")->IsVisible());
  EXPECT_FALSE(Laber()->GetNode<engine::Text>("text_time_festival_boss_bounty")->GetString().empty());
  Requests();
  page->OnClickGoSpendHandler();
  h.Step(3);
  EXPECT_FALSE(Laber()->IsOpen());
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::FESTIVAL_SPECIAL_BOUNTY);
  EXPECT_EQ(sent[0].award_index(), 1);
  // The act closes while the boss is dead: the watch stops within a second, the flag stays dead.
  Entry(OT::DEL_ACT, ID::FESTIVAL_SPECIAL_BOUNTY, 9);
  // The watch is not asked directly here; time is moved on until its own tick has come round.
  h.Advance(1.1);
  EXPECT_FALSE(data->Kind<BsFestivalBountyKind>().FestivalBountyTimerRunning());
  EXPECT_FALSE(data->Kind<BsFestivalBountyKind>().GetFestivalBountyBossAlive());
}

TEST_F(FestivalLoginBountyTest, TheBountyPageShowsTheModelOfTheCurrentBoss) {
  const TablePtr monster = BossData::GetMosterCfg(1003);
  ASSERT_TRUE(monster);
  // The expected model comes from the monster table, so the test does not depend on a certain
  // model number. It must be above 0 to differ from the 0 that the first boss gives.
  const int model = monster->value("modelid", 0);
  ASSERT_GT(model, 0);
  OpenActs({{ID::FESTIVAL_SPECIAL_BOUNTY, 9}});
  Config(ID::FESTIVAL_SPECIAL_BOUNTY, 9,
         "{act_name = 'b', end_time = 4102444800, config = {BossList = {{boss = {{monsterId = 0}}, awards = {" +
             kAward + "}, mob_time_list = {43200}}, {boss = {{monsterId = 1003}}, awards = {" + kAward +
             "}, mob_time_list = {43200}}}}}");
  At(10 * kHour);
  Data(Bounty(0));
  Laber()->Open(ID::FESTIVAL_SPECIAL_BOUNTY);
  h.Step(6);
  auto* page = dynamic_cast<BackStageActFestivalBountyBossPage*>(Laber()->GetPage(ID::FESTIVAL_SPECIAL_BOUNTY));
  ASSERT_TRUE(page && page->GetModel());
  EXPECT_EQ(page->GetModel()->GetModelId(), 0) << "the first boss has no monster record";
  // The server moves on to the second boss: its data brings its model.
  BsActData d = Bounty(0);
  d.mutable_bounty()->set_boss_idx(2);
  Data(d);
  EXPECT_EQ(page->GetModel()->GetModelId(), model);
}

}  // namespace

namespace {

TEST_F(FestivalLoginBountyTest, TheFestivalWindowHoldsItsFivePagesAndClosesOnItsEmptySetAtTheFirstLoad) {
  OpenActs({{ID::FESTIVAL_LOGIN, 3}, {ID::FESTIVAL_SPECIAL_BOUNTY, 9}, {ID::FESTIVAL_LUCK_TURN, 3}});
  EXPECT_FALSE(data->IsShowFestivalActIcon());
  // A view made for this test and separate from the labour-day window. Its pages can be looked up
  // before it has been opened.
  ViewPtr<BackStageFestivalActivityView> view = MakeView<BackStageFestivalActivityView>();
  ASSERT_TRUE(view);
  for (int act : {ID::FESTIVAL_LOGIN, ID::FESTIVAL_CHARGE, ID::FESTIVAL_LIMIT_BUY, ID::FESTIVAL_LUCK_TURN,
                  ID::FESTIVAL_SPECIAL_BOUNTY})
    EXPECT_TRUE(view->GetPage(act)) << act;
  EXPECT_TRUE(dynamic_cast<BackStageActFestivalBountyBossPage*>(view->GetPage(ID::FESTIVAL_SPECIAL_BOUNTY)));
  EXPECT_TRUE(dynamic_cast<BackStageActFestivalNewContiAddupChargePage*>(view->GetPage(ID::FESTIVAL_CHARGE)));
  EXPECT_TRUE(dynamic_cast<BackStageFestivalDiscountLimitBuyPage*>(view->GetPage(ID::FESTIVAL_LIMIT_BUY)));
  Requests();
  view->Open();
  h.Step(6);
  EXPECT_FALSE(view->IsOpen());
  // The opening asked for the bounty's data; the closed first load set up no page.
  int asked = 0;
  for (const CSBackStageActivityReq& r : Requests())
    if (r.handle_type() == OT::ACT_DATA && r.act_id() == ID::FESTIVAL_SPECIAL_BOUNTY) ++asked;
  EXPECT_EQ(asked, 1);
  auto* bounty = dynamic_cast<BackStageActFestivalBountyBossPage*>(view->GetPage(ID::FESTIVAL_SPECIAL_BOUNTY));
  // The page object exists from the start, but its award list is still null because the window
  // closed before setting it up.
  EXPECT_FALSE(bounty->GetAwardList());
  // The hub's frame entry carries the festival column's nodes and the top painting's image.
  for (const char* name : {"layout_scroll", "act_common_top_bg", "layout_backstage_set"})
    EXPECT_TRUE(view->GetNode(name)) << name;
  for (const char* ph : {"ph_btns_list", "ph_btn_item"}) EXPECT_TRUE(view->GetPlaceholder(ph)) << ph;
}

}  // namespace

namespace {

// The hub and the festival window share a frame layout, so the festival nodes exist in the hub
// too. They must stay blank there: no image path on the top painting and no children in the scroll
// area.
TEST_F(FestivalLoginBountyTest, TheFestivalNodesInTheSharedFrameShowNothingInTheHub) {
  OpenActs({{ID::WISH_WELL, 1}});
  Config(ID::WISH_WELL, 1, "{act_name = 'w'}");
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity));
  h.Step(5);
  BackStageActivityView* hub = ctrl->GetView();
  ASSERT_TRUE(hub && hub->IsOpen());
  ASSERT_TRUE(hub->GetButton(ID::WISH_WELL));
  // The hub's column stays in its own area; the festival column's area stays empty.
  auto* top = hub->GetNode<engine::ImageView>("act_common_top_bg");
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->GetPath().empty());
  engine::Node* scroll = hub->GetNode("layout_scroll");
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->GetChildrenCount(), 0u);
}

TEST_F(FestivalLoginBountyTest, TheBountyButtonClosesTheWindowAndSendsTheActsOperationOnlyWhileOpen) {
  OpenActs({{ID::FESTIVAL_SPECIAL_BOUNTY, 9}, {ID::LABER_DAILY_SIGNUP, 4}});
  Config(ID::FESTIVAL_SPECIAL_BOUNTY, 9,
         "{act_name = 'b', end_time = 4102444800, config = {BossList = {{boss = {{monsterId = 0}}, awards = {" +
             kAward + "}, mob_time_list = {43200, 72000}}}}}");
  Data(Bounty(1));
  Laber()->Open(ID::FESTIVAL_SPECIAL_BOUNTY);
  h.Step(6);
  Requests();
  // A real click, with the boss alive this time.
  ASSERT_TRUE(h.Click("btn_festival_boss_bounty"));
  h.Step(3);
  EXPECT_FALSE(Laber()->IsOpen());
  std::vector<CSBackStageActivityReq> sent;
  // Keeps only the operations; data requests sent along the way do not count here.
  for (const CSBackStageActivityReq& r : Requests())
    if (r.handle_type() == OT::ACT_HANDLE) sent.push_back(r);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::FESTIVAL_SPECIAL_BOUNTY);
  EXPECT_EQ(sent[0].cmd_id(), 9);
  EXPECT_EQ(sent[0].award_index(), 1);
  // The field is not set at all, which is different from being sent as 0.
  EXPECT_FALSE(sent[0].has_oper_type());
}

}  // namespace
