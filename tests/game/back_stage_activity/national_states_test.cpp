// The national-day states behind the rocket and moon pages: results that copy only the fields
// they hold, positions checked before they are written, the red dots, divisions by configured
// numbers, the finish-now prices and the one data request a second after a countdown.
#include <gtest/gtest.h>

#include "back_stage_fixture.h"
#include "engine/platform/utf8.h"
#include "game/achieve/achieve_data.h"
#include "game/back_stage_activity/kinds/moon_explore_kind.h"
#include "game/back_stage_activity/kinds/star_sail_gift_kind.h"
#include "game/back_stage_activity/kinds/build_rocket_kind.h"
#include "game/common/obj_attr.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "other.pb.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

// Each full 100 charged earns 3 material and each full 50 spent earns 2 fuel. The three buildCfg
// entries match the three part states that Rocket() sends, and their minMoney values differ (7, 9,
// 11) so that a price tells which part it was read from.
constexpr const char* kRocketCfg =
    "{act_name = '火箭', end_time = 4102444800, config = {withdraw = 100, build = 3, consume = 50, fuel = 2,"
    " buildCfg = {{needBuild = 10, needFuel = 5, needTime = 120, minMoney = 7, awards = {{type = 0, id = 1001, count = "
    "1}}},"
    " {needBuild = 20, needFuel = 8, needTime = 300, minMoney = 9}, {needBuild = 30, needFuel = 9, needTime = 600,"
    " minMoney = 11}}}}";

class NationalStatesTest : public BackStageTest {
 protected:
  // Opens the act under command 6, gives it its configuration, then empties the sent requests so
  // that a later Asks() does not count those of the opening.
  void Open(int act, const std::string& cfg) {
    OpenActs({{act, 6}});
    Config(act, 6, cfg);
    Requests();
  }
  // A rest of -1 means that no countdown runs. The charge of 250 and the spending of 120 are not
  // multiples of 100 and 50, so the earned amounts show whether the division rounds down. All
  // three part states start at 0, with nothing to claim.
  static BsActData Rocket(int rest, int part = 1) {
    BsActData d;
    d.set_act_id(ID::BUILD_ROCKET);
    d.set_cmd_id(6);
    BsBuildRocketInfo* r = d.mutable_build_rocket_info();
    r->set_rest_time(rest);
    r->set_buildpart(part);
    r->set_material(40);
    r->set_charge_money(250);
    r->set_spend_money(120);
    for (int s : {0, 0, 0}) r->add_part_award_state_t(s);
    return d;
  }
  // Wraps a partial update as the server would send it. Fields the caller did not set stay absent,
  // which the copying rule under test depends on.
  static BsActResult RocketResult(const BsBuildRocketUpdate& u) {
    BsActResult r;
    r.set_act_id(ID::BUILD_ROCKET);
    r.set_cmd_id(6);
    *r.mutable_build_rocket_update() = u;
    return r;
  }
  // Counts the data requests for one act. Requests() hands over what was sent and empties it, so
  // each call starts a new count and also drops requests of other kinds.
  int Asks(int act) {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_DATA && r.act_id() == act) ++n;
    return n;
  }
};

TEST_F(NationalStatesTest, ARocketResultCopiesOnlyItsFieldsAndWritesAPartStateOnlyInsideTheParts) {
  Open(ID::BUILD_ROCKET, kRocketCfg);
  Data(Rocket(-1));
  ASSERT_TRUE(data->Kind<BsBuildRocketKind>().GetBuildRocketInfo());
  EXPECT_FALSE(data->Kind<BsBuildRocketKind>().IsBuildRocketNeedRemind());
  // The counter is bound after the first data, so it counts results alone. It is declared before
  // the binding and so outlives the callback that refers to it.
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::BUILD_ROCKET_DATA, [&] { ++fired; }));

  BsBuildRocketUpdate u;
  // Fuel and the type are all that is set here. If the handler copied absent fields too, material
  // would fall from 40 to 0 and charge_money from 250 to 0.
  u.set_fuel(9);
  u.set_type(1);
  Result(RocketResult(u));
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketInfo()->fuel(), 9);
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketInfo()->material(), 40) << "a field the result lacks stays";
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketInfo()->charge_money(), 250);
  EXPECT_EQ(fired, 1);

  // Type 3 with idx 2 and state 1 makes part 2 claimable and lights the dot.
  u = {};
  u.set_type(3);
  u.set_idx(2);
  u.set_state(1);
  Result(RocketResult(u));
  // Part numbers start at 1 while the stored list starts at 0, so idx 2 is read back at position
  // 1.
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketInfo()->part_award_state_t(1), 1);
  EXPECT_TRUE(data->Kind<BsBuildRocketKind>().IsBuildRocketNeedRemind());

  struct Bad {
    int idx;
  };
  // 0 and 4 lie just outside the parts 1 to 3, while -1 and INT32_MAX are far outside. State 7
  // appears nowhere else, so a stray write would show, and the 1 written to part 2 above has to
  // survive all four results.
  for (Bad c : {Bad{0}, Bad{4}, Bad{-1}, Bad{INT32_MAX}}) {
    SCOPED_TRACE(c.idx);
    u.set_idx(c.idx);
    u.set_state(7);
    Result(RocketResult(u));
    const auto& st = data->Kind<BsBuildRocketKind>().GetBuildRocketInfo()->part_award_state_t();
    EXPECT_EQ(std::vector<int>(st.begin(), st.end()), (std::vector<int>{0, 1, 0}));
  }

  // A rest time in a result becomes a deadline and starts the timer; -1 stops it.
  u = {};
  // The same update object is sent twice with a different rest time. 61 must produce both a
  // running timer and a deadline, and -1 must remove both, so that no old deadline is left behind
  // for a page to count down to.
  u.set_rest_time(61);
  Result(RocketResult(u));
  EXPECT_TRUE(data->Kind<BsBuildRocketKind>().RocketTimerRuns());
  ASSERT_TRUE(data->Kind<BsBuildRocketKind>().GetBuildRocketDeadline());
  u.set_rest_time(-1);
  Result(RocketResult(u));
  EXPECT_FALSE(data->Kind<BsBuildRocketKind>().RocketTimerRuns());
  EXPECT_FALSE(data->Kind<BsBuildRocketKind>().GetBuildRocketDeadline());
}

TEST_F(NationalStatesTest, TheRocketDotComesFromTheGiftAPartAwardOrAClaimableTask) {
  Open(ID::BUILD_ROCKET, kRocketCfg);
  EXPECT_FALSE(data->Kind<BsBuildRocketKind>().IsBuildRocketNeedRemind()) << "no state";
  AchieveData& a = *AchieveData::Instance;
  struct Case {
    const char* what;
    int material_state;
    bool finish;
    int reward;
    bool dot;
  };
  // The order of the cases matters. SetFinish() is called on the shared AchieveData and is not
  // undone between turns, so the cases that need task 9101 unfinished come before the two that
  // finish it. A material_state of 1 is a gift to claim and 2 is one already taken.
  for (const Case& c :
       {Case{"nothing", 0, false, 0, false}, Case{"gift", 1, false, 0, true}, Case{"gift claimed", 2, false, 0, false},
        Case{"task to claim", 0, true, 0, true}, Case{"task claimed", 0, true, 1, false}}) {
    SCOPED_TRACE(c.what);
    BsActData d = Rocket(-1);
    d.mutable_build_rocket_info()->set_material_state(c.material_state);
    // The act's data holds just the id of the task; whether it is finished and rewarded is read
    // from AchieveData. A finished task lights the dot while its reward is 0 and no longer does at
    // 1.
    d.mutable_build_rocket_info()->add_achieve_list(9101);
    a.SetReward(9101, c.reward);
    if (c.finish) a.SetFinish(9101);
    Data(d);
    EXPECT_EQ(data->Kind<BsBuildRocketKind>().IsBuildRocketNeedRemind(), c.dot);
  }
  Entry(OT::DEL_ACT, ID::BUILD_ROCKET, 6);
  EXPECT_FALSE(data->Kind<BsBuildRocketKind>().GetBuildRocketInfo());
}

TEST_F(NationalStatesTest, EarnedAmountsAndPricesDivideSafely) {
  Open(ID::BUILD_ROCKET, kRocketCfg);
  // With build part 0 the price comes from the first buildCfg entry, whose minMoney is 7. The
  // prices below are multiples of that.
  Data(Rocket(-1, 0));
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketMaterialEarned(), 6) << "floor(250 / 100) x 3";
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketFuelEarned(), 4) << "floor(120 / 50) x 2";
  struct Price {
    double left;
    std::int64_t price;
  };
  // The price counts started minutes: 61 seconds are two minutes, 2 x 7 = 14, while 60 and 0.5
  // seconds are one minute each, 7. At zero or below nothing is left to skip, so the price is 0.
  for (Price p : {Price{61, 14}, Price{60, 7}, Price{0.5, 7}, Price{0, 0}, Price{-3, 0}}) {
    SCOPED_TRACE(p.left);
    EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketFinishPrice(p.left), p.price);
  }
  // The divisors become 0 and -5. Both must give 0 earned rather than a division by zero or a
  // negative amount. This configuration also has no buildCfg, so there is no minMoney to price
  // with.
  Config(ID::BUILD_ROCKET, 6,
         "{act_name = '火箭', end_time = 4102444800, config = {withdraw = 0, build = 3, consume = -5, fuel = 2}}");
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketMaterialEarned(), 0);
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketFuelEarned(), 0);
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketFinishPrice(61), 0) << "no part configuration";
}

// The minMoney values 10, 20 and 30 tell the areas apart by price. The third area's totalExplore
// of 0 stands for an area without a total, which has its own bar and text.
constexpr const char* kMoonCfg =
    "{act_name = '探月', end_time = 4102444800, config = {rankLimit = 5, areaCfg = {"
    "{totalExplore = 100, needRocket = 1, needFuel = 2, needTime = 120, minMoney = 10},"
    "{totalExplore = 200, needRocket = 1, needFuel = 2, needTime = 120, minMoney = 20},"
    "{totalExplore = 0, needRocket = 1, needFuel = 2, needTime = 120, minMoney = 30}}}}";

// The explored value is fixed at 50, so the expected bars depend on the area alone. The rank name
// ends in the byte 0xff, which is never valid in UTF-8; the length 2 is given explicitly so that
// exactly these two bytes go in.
BsActData Moon(int area, int rest, std::int64_t rocket = 0) {
  BsActData d;
  d.set_act_id(ID::MOON_EXPLORE);
  d.set_cmd_id(6);
  BsMoonExploreInfo* m = d.mutable_moon_explore_info();
  m->set_area(area);
  m->set_rest_time(rest);
  m->set_rocket(rocket);
  m->set_explorevalue(50);
  m->add_arearank()->set_name(std::string("a\xff", 2));
  return d;
}

BsActResult MoonResult(const BsMoonExploreUpdate& u) {
  BsActResult r;
  r.set_act_id(ID::MOON_EXPLORE);
  r.set_cmd_id(6);
  *r.mutable_moon_explore_update() = u;
  return r;
}

TEST_F(NationalStatesTest, AMoonResultOfTypeOneChangesNothingAndLaterTypesCopyTheirFields) {
  Open(ID::MOON_EXPLORE, kMoonCfg);
  int fired = 0;
  // Bound before the first data this time, so that data counts as the first event and the ignored
  // result must leave the count at 1.
  ScopedBinding b(GlobalEventSystem::Bind(E::MOON_EXPLORE_DATA, [&] { ++fired; }));
  Data(Moon(0, -1));
  EXPECT_EQ(fired, 1);
  // The stored name has to be valid UTF-8 although the received one was not, so the text is
  // repaired on the way in and whoever draws it need not check it again.
  EXPECT_TRUE(engine::utf8::IsValid(data->Kind<BsMoonExploreKind>().GetMoonExploreData()->arearank(0).name()));
  BsMoonExploreUpdate u;
  u.set_type(1);
  u.set_rocket(5);
  u.set_explorestate(1);
  Result(MoonResult(u));
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(data->Kind<BsMoonExploreKind>().GetMoonExploreData()->rocket(), 0);
  EXPECT_FALSE(data->Kind<BsMoonExploreKind>().IsMoonExploreNeedRemind());
  // The same message is sent again with nothing but its type changed. That it now applies shows
  // the type alone held the first one back, not the fields in it.
  u.set_type(2);
  Result(MoonResult(u));
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(data->Kind<BsMoonExploreKind>().GetMoonExploreData()->rocket(), 5);
  EXPECT_EQ(data->Kind<BsMoonExploreKind>().GetMoonExploreData()->explorevalue(), 50)
      << "a field the result lacks stays";
  EXPECT_TRUE(data->Kind<BsMoonExploreKind>().IsMoonExploreNeedRemind());
  // One rocket and nothing to claim still shows the dot.
  u = {};
  u.set_type(4);
  u.set_rocket(1);
  u.set_explorestate(0);
  Result(MoonResult(u));
  EXPECT_TRUE(data->Kind<BsMoonExploreKind>().IsMoonExploreNeedRemind());
}

TEST_F(NationalStatesTest, TheAreaInWorkItsBarAndItsPrice) {
  Open(ID::MOON_EXPLORE, kMoonCfg);
  struct Case {
    int explored;
    int area;
    double pct;
    const char* text;
    std::int64_t price61;
  };
  // The area in work is the explored count plus one, held between 1 and 3, so 9 gives 3 and -4
  // gives 1. The bar is 50 of the area's total: 50/100 is 50 percent and 50/200 is 25. A total of
  // 0 gives a full bar and "--" instead of a division. The price for 61 seconds is two started
  // minutes times minMoney, 2 x 20 = 40 in area 2.
  for (const Case& c : {Case{0, 1, 50, "50/100", 20}, Case{1, 2, 25, "50/200", 40}, Case{2, 3, 100, "50/--", 60},
                        Case{3, 3, 100, "50/--", 60}, Case{9, 3, 100, "50/--", 60}, Case{-4, 1, 50, "50/100", 20}}) {
    SCOPED_TRACE(c.explored);
    Data(Moon(c.explored, -1));
    EXPECT_EQ(data->Kind<BsMoonExploreKind>().GetMoonExploreArea(), c.area);
    const auto [pct, text] = data->Kind<BsMoonExploreKind>().GetMoonExploreProgress();
    EXPECT_DOUBLE_EQ(pct, c.pct);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(data->Kind<BsMoonExploreKind>().GetMoonExploreFinishPrice(61), c.price61);
    EXPECT_EQ(data->Kind<BsMoonExploreKind>().GetMoonExploreFinishPrice(0), 0);
  }
}

TEST_F(NationalStatesTest, PassedCountdownsAskOncePerSecondUntilNewDataAndNothingOnceClosed) {
  Open(ID::MOON_EXPLORE, kMoonCfg);
  // The countdown ends after 2 seconds. At 1.5 nothing may be asked yet; at 2.5 it has passed and
  // one request is out. Three more seconds without an answer bring three more requests.
  Data(Moon(0, 2));
  EXPECT_TRUE(data->Kind<BsMoonExploreKind>().MoonExploreTimerRuns());
  h.Advance(1.5);
  EXPECT_EQ(Asks(ID::MOON_EXPLORE), 0);
  h.Advance(1.0);
  EXPECT_EQ(Asks(ID::MOON_EXPLORE), 1);
  // The throttle itself: several pollers in one second send one request.
  for (int i = 0; i < 5; ++i) data->RequestActDataThrottled(ID::MOON_EXPLORE);
  // At most one, not exactly one: the timer's own request may already have used up this second, in
  // which case none of the five calls sends anything.
  EXPECT_LE(Asks(ID::MOON_EXPLORE), 1);
  h.Advance(3.0);
  EXPECT_EQ(Asks(ID::MOON_EXPLORE), 3);
  // The new data has no countdown, so the timer must stop and the three seconds after it stay
  // silent.
  Data(Moon(0, -1));
  EXPECT_FALSE(data->Kind<BsMoonExploreKind>().MoonExploreTimerRuns());
  h.Advance(3.0);
  EXPECT_EQ(Asks(ID::MOON_EXPLORE), 0);
  // A rest of 0 has already passed, so an open act would go on asking. Closing it right away must
  // stop the timer and drop the data. The requests so far are then emptied, and the last count
  // covers both a direct call and three seconds of waiting.
  Data(Moon(0, 0));
  Entry(OT::DEL_ACT, ID::MOON_EXPLORE, 6);
  Requests();
  EXPECT_FALSE(data->Kind<BsMoonExploreKind>().MoonExploreTimerRuns());
  EXPECT_FALSE(data->Kind<BsMoonExploreKind>().GetMoonExploreData());
  data->RequestActDataThrottled(ID::MOON_EXPLORE);
  h.Advance(3.0);
  EXPECT_EQ(Asks(ID::MOON_EXPLORE), 0);
}

}  // namespace

namespace {

// On day 2 packs 1 and 3 are on sale and pack 2 is not, as its days start at 4. Pack 3 has no
// giftName, which brings out the hint text in place of a name. The prices 100 and 500 are the gold
// limits used for the dot.
constexpr const char* kStarCfg =
    "{act_name = '星帆', end_time = 4102444800, config = {giftCfg = {"
    "{cond = {1, 3}, nowMoney = 100, preMoney = 300, giftName = '一号', awards = {{type = 0, id = 1001, count = 1}}},"
    "{cond = {4, 9}, nowMoney = 200, preMoney = 400, giftName = '二号'},"
    "{cond = {1, 9}, nowMoney = 500, preMoney = 900}}}}";

// Takes pairs of pack index and remaining count. Indexes are not checked here, so a test can also
// send ones the configuration does not know.
BsActData Star(std::vector<std::pair<int, int>> packs) {
  BsActData d;
  d.set_act_id(BACK_STAGE_ACT_ID::STAR_SAIL_GIFT);
  d.set_cmd_id(6);
  for (auto [idx, rest] : packs) {
    BsStarSailPack* p = d.mutable_starsail_gift()->add_awar_info();
    p->set_idx(idx);
    p->set_rest_cnt(rest);
  }
  return d;
}

TEST_F(NationalStatesTest, StarSailPacksFollowTheOpenServerDayAndTheDotNeedsStockAndGold) {
  SCOpenServerDays days;
  days.set_open_server_day(2);
  h.Push(days);
  h.Step(2);
  // Data before the configuration: an empty list.
  OpenActs({{ID::STAR_SAIL_GIFT, 6}});
  Data(Star({{1, 1}}));
  // The list exists but is empty, which differs from the null that stands for no data. Without a
  // configuration no pack can be matched, so the one sent is left out.
  ASSERT_TRUE(data->Kind<BsStarSailGiftKind>().GetStarSailGiftData());
  EXPECT_TRUE(data->Kind<BsStarSailGiftKind>().GetStarSailGiftData()->empty());
  Config(ID::STAR_SAIL_GIFT, 6, kStarCfg);
  // Day 2: pack 2 (days 4-9) and unknown indexes are left out; a missing name reads the hint.
  Data(Star({{3, -1}, {2, 5}, {1, 1}, {9, 1}, {0, 1}}));
  // Of the five packs sent, 2 is not on sale today, and 9 and 0 are not among the three
  // configured. The remaining 3 and 1 keep the order of the data, so front() is pack 3 and back()
  // is pack 1 in the checks that follow.
  std::vector<int> idx;
  for (const auto& p : *data->Kind<BsStarSailGiftKind>().GetStarSailGiftData()) idx.push_back(p.idx);
  EXPECT_EQ(idx, (std::vector<int>{3, 1}));
  EXPECT_EQ(data->Kind<BsStarSailGiftKind>().GetStarSailGiftData()->front().name, "请配置giftName");
  EXPECT_EQ(data->Kind<BsStarSailGiftKind>().GetStarSailGiftData()->back().now_price, 100);
  struct Case {
    std::int64_t gold;
    int rest1, rest3;
    bool dot;
  };
  // Gold equal to the price is enough: 100 buys pack 1 and 99 does not. A count of 0 keeps the dot
  // off whatever the gold, while -1 counts as stock, so pack 3 lights it at 500 and not at 499.
  for (const Case& c : {Case{100, 1, 0, true}, Case{99, 1, 0, false}, Case{100, 0, 0, false}, Case{500, 0, -1, true},
                        Case{499, 0, -1, false}}) {
    SCOPED_TRACE(c.gold);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    Data(Star({{3, c.rest3}, {1, c.rest1}}));
    EXPECT_EQ(data->Kind<BsStarSailGiftKind>().IsStarSailGiftNeedRemind(), c.dot);
  }
  // A purchase's result: the pack at that index takes its count.
  BsActResult r;
  r.set_act_id(ID::STAR_SAIL_GIFT);
  r.set_cmd_id(6);
  r.mutable_idx_rest()->set_idx(1);
  r.mutable_idx_rest()->set_rest_cnt(0);
  Result(r);
  EXPECT_EQ(data->Kind<BsStarSailGiftKind>().GetStarSailGiftData()->back().rest_cnt, 0);
}

}  // namespace
