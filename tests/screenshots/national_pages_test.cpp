// The national window's rocket build and moon exploration pages with pushed data, the moon
// page's rocket ranking panel open, the star-sail packs, the dragon haul's page, NPC and ranking
// windows, the wish meteor's window with its panels, the legendary reputation on a test host and the
// defend city in the back-stage hub.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/national_day_acts/dragon_haul.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_explore_page.h"
#include "game/back_stage_activity/national_day_acts/nati_periphery_pages.h"
#include "game/back_stage_activity/national_day_acts/wish_explore_view.h"
#include "game/common/view_manager.h"
#include "game/common/view_ptr.h"
#include "game/common/view_name.h"
#include "screenshots/back_stage_act_shot_test.h"
#include "support/page_host.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Each test opens an activity with a config written as table text, usually pushes a BsActData with
// the role's progress, and shoots the page, the window or a test host. Open comes first and Data
// second, so that the progress meets a known activity. Inner panels are reached by calling the
// page's or window's own click handler after the first shot, then stepping and shooting the same
// window again. Activity ids double as the tab index of the shot and the key for GetPage.
class NationalPagesShotTest : public BackStageActShotTest {};

TEST_F(NationalPagesShotTest, TheRocketBuild) {
  // The config text is joined from literals around RunningActEnd(), so its braces have to balance
  // across the pieces. The three build parts rise in cost, and the last is the one with a
  // firstAward.
  Open(ID::BUILD_ROCKET,
       "{act_name = '建造火箭', act_desc = '充值消费获得材料与燃料', " + RunningActEnd() +
           ", config = {withdraw = 100,"
           " build = 3, consume = 50, fuel = 2, dailyGift = {yuanbao = 600, build = 5, fuel = 6},"
           " exchangeCfg = {{consume = {{type = 0, id = 1001, count = 2}}, value = 4}},"
           " buildCfg = {{needBuild = 10, needFuel = 5, needTime = 120, minMoney = 7,"
           " awards = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1}}},"
           " {needBuild = 20, needFuel = 8, needTime = 300, minMoney = 9, awards = {{type = 0, id = 1002, count = 1}}},"
           " {needBuild = 30, needFuel = 9, needTime = 600, minMoney = 11, awards = {{type = 0, id = 1003, count = 1}},"
           " firstAward = {{type = 0, id = 1003, count = 1}}}}}}");
  BsActData d;
  BsBuildRocketInfo* r = d.mutable_build_rocket_info();
  r->set_rest_time(61);
  // Part 1 asks for 10 build and 5 fuel. The pushed 12 material lies above the first figure and
  // the 4 fuel below the second, so the page has one of each to draw.
  r->set_buildpart(1);
  r->set_material(12);
  r->set_fuel(4);
  r->set_charge_money(250);
  r->set_spend_money(120);
  r->set_material_state(1);
  // One award state for each of the three parts in buildCfg, in the same order.
  for (int s : {2, 0, 0}) r->add_part_award_state_t(s);
  Data(d, ID::BUILD_ROCKET);
  ExpectWindowScreenshot(ViewName::NationalDayActs, ID::BUILD_ROCKET, "national_build_rocket");
}

TEST_F(NationalPagesShotTest, TheMoonExplorationAndItsRanking) {
  // The reward brackets join up: the first starts at rank 1 and spans one place, the second starts
  // at rank 2 and spans four, ending at rank 5, which equals rankLimit.
  Open(ID::MOON_EXPLORE,
       "{act_name = '探月', act_desc = '发射火箭探索月面', " + RunningActEnd() +
           ", config = {rankLimit = 5,"
           " Rewards = {{firstRank = 1, num = 1, needMinValue = 50, awards = {{type = 0, id = 1001, count = 1}}},"
           " {firstRank = 2, num = 4, needMinValue = 20, awards = {{type = 0, id = 1002, count = 1}}}},"
           " areaCfg = {{totalExplore = 100, needRocket = 1, needFuel = 2, needTime = 120, minMoney = 10,"
           " exploreAward = {{type = 0, id = 1001, count = 1}}, areaAward = {{type = 0, id = 1002, count = 1}}},"
           " {totalExplore = 200, needRocket = 2, needFuel = 3, needTime = 300, minMoney = 20,"
           " exploreAward = {{type = 0, id = 1002, count = 1}}, areaAward = {{type = 0, id = 1003, count = 2}}}}}}");
  BsActData d;
  BsMoonExploreInfo* m = d.mutable_moon_explore_info();
  m->set_area(1);
  m->set_rest_time(-1);
  m->set_rocket(3);
  m->set_fuel(8);
  // 120 lies above the 100 of the first area's totalExplore and below the 200 of the second.
  m->set_explorevalue(120);
  m->add_arearank()->set_name("月影");
  m->add_arearank()->set_name("星河");
  for (int i = 1; i <= 2; ++i) {
    BsMoonRocketRank* rr = m->add_rocketnumrank();
    rr->set_name("玩家" + std::to_string(i));
    // Gives 50 and 40 rockets: the first sits exactly on the needMinValue of the top bracket, the
    // second clears the 20 of the next one.
    rr->set_rocketnum(60 - i * 10);
  }
  Data(d, ID::MOON_EXPLORE);
  ExpectWindowScreenshot(ViewName::NationalDayActs, ID::MOON_EXPLORE, "national_moon_explore");
  // The view is looked up after the first shot has shown the window. It is asserted before the
  // cast, because GetPage is called on it; a page of another type would turn into null and stop
  // the test at the next assertion.
  auto* view = BackStageActivityCtrl::Instance->GetNationalView();
  ASSERT_TRUE(view);
  auto* page = dynamic_cast<NatiBackStageMoonExplorePage*>(view->GetPage(ID::MOON_EXPLORE));
  ASSERT_TRUE(page);
  page->OnClickExploreRank();
  // Window and tab are the same as in the first shot, so the opened ranking panel is what should
  // differ between the two images.
  h.Step(3);
  ExpectWindowScreenshot(ViewName::NationalDayActs, ID::MOON_EXPLORE, "national_moon_explore_ranking");
}

TEST_F(NationalPagesShotTest, TheStarSailPacks) {
  Open(ID::STAR_SAIL_GIFT, "{act_name = '星帆礼包', act_desc = '每日限购礼包', " + RunningActEnd() +
                               ", config = {giftCfg = {"
                               "{cond = {0, 99}, nowMoney = 100, preMoney = 300, giftName = '星帆一号', awards = "
                               "{{type = 0, id = 1001, count "
                               "= 1},"
                               " {type = 0, id = 1002, count = 2}}},"
                               "{cond = {0, 99}, nowMoney = 680, preMoney = 1280, giftName = '星帆二号', awards = "
                               "{{type = 0, id = 1003, count "
                               "= 1}}}}}}");
  BsActData d;
  // The indices follow the two giftCfg entries, counted from 1. One pack gets a remaining count of
  // 1 and the other -1, so both signs are drawn.
  BsStarSailPack* a = d.mutable_starsail_gift()->add_awar_info();
  a->set_idx(1);
  a->set_rest_cnt(1);
  BsStarSailPack* b = d.mutable_starsail_gift()->add_awar_info();
  b->set_idx(2);
  b->set_rest_cnt(-1);
  Data(d, ID::STAR_SAIL_GIFT);
  ExpectWindowScreenshot(ViewName::NationalDayActs, ID::STAR_SAIL_GIFT, "national_star_sail");
}

TEST_F(NationalPagesShotTest, TheLegendaryReputationOnATestHost) {
  Open(ID::LEGENDRY_REPUTATION,
       "{act_name = '名动天下', act_desc = '活动期间消费钻石提升声望', " + RunningActEnd() +
           ", config = {needMinValue = "
           "800,"
           " Gold = {100, 300}, Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}}},"
           " Awards = {{awards = {{type = 0, id = 1003, count = 1}}}, {awards = {{type = 0, id = 1001, count = 2}}},"
           " {awards = {{type = 0, id = 1002, count = 1}}}}}}");
  BsActData d;
  // 150 falls between the two Gold steps of 100 and 300, so one step is reached and one is not.
  d.mutable_legendry_reputation()->set_my_money(150);
  d.mutable_legendry_reputation()->set_my_rank(2);
  // A state is sent for position 1 alone; the second position has no entry in the message.
  BsPosState* s = d.mutable_legendry_reputation()->add_state_t();
  s->set_pos(1);
  s->set_state(1);
  d.mutable_legendry_reputation()->add_allserver_rank("名动玩家");
  d.mutable_legendry_reputation()->add_allserver_rank("声望玩家");
  Data(d, ID::LEGENDRY_REPUTATION);
  // The page is a local declared before its host, so the host is destroyed first and never
  // outlives the page it shows.
  NatiBackStageLegendryReputationPage page;
  ViewPtr<PageHost> host = OpenPageHost(h, page, 68, "backstage_activity_ui_cfg");
  ExpectWindowScreenshot(*host, std::nullopt, "national_legendry_reputation_host");
}

TEST_F(NationalPagesShotTest, TheDefendCityInTheHub) {
  // No Data call follows, so the page is drawn from the config alone.
  Open(
      ID::DEFEND_CITY,
      "{act_name = '守卫主城', act_desc = '击退攻城首领', " + RunningActEnd() +
          ", config = {desc = '首领定时刷新',"
          " sceneDesc = '地点：主城', BossList = {{desc = '守城', mob_time_list = {32400, 43200}, boss = {{monsterId = "
          "1003}},"
          " awards = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 1}}},"
          " {desc = '夜袭', mob_time_list = {72000}, boss = {{monsterId = 1003}}, awards = {{type = 0, id = 1003, "
          "count = "
          "1}}}}}}");
  ExpectWindowScreenshot(ViewName::BackStageActivity, ID::DEFEND_CITY, "back_stage_defend_city");
  auto* page =
      dynamic_cast<NatiBackStageDefendCityPage*>(BackStageActivityCtrl::Instance->GetView()->GetPage(ID::DEFEND_CITY));
  ASSERT_TRUE(page && page->GetList());
  // Two rows for two BossList entries. The entries hold three spawn times between them, so this
  // also shows that rows are made per boss and not per time.
  EXPECT_EQ(page->GetList()->GetCount(), 2);
}

TEST_F(NationalPagesShotTest, TheDragonHaulPageItsNpcAndItsRanking) {
  // The activity's first shots need the config only; the role's result and the ranking are pushed
  // later, as messages of their own.
  Open(ID::DRAGON_HAUL,
       "{act_name = '舞龙', act_desc = '跨服舞龙，按伤害排名领取奖励', " + RunningActEnd() +
           ", config = {btnTelep = 2,"
           " awardShow = {{type = 0, id = 1001, count = 1}, {type = 0, id = 1002, count = 2}, {type = 0, id = 1003, "
           "count "
           "= 3}},"
           " awardList = {{consume = {{type = 0, id = 1002, count = 5}}, awards = {{type = 0, id = 1001, count = 1}}},"
           " {consume = {{type = 0, id = 1002, count = 20}}, awards = {{type = 0, id = 1003, count = 1},"
           " {type = 0, id = 1001, count = 2}}}}}}");
  ExpectWindowScreenshot(ViewName::NationalDayActs, ID::DRAGON_HAUL, "national_dragon_haul");
  auto* page = dynamic_cast<NatiBackStageDragonHaulPage*>(
      BackStageActivityCtrl::Instance->GetNationalView()->GetPage(ID::DRAGON_HAUL));
  ASSERT_TRUE(page);
  // Opens the full award panel through the page's handler; the shot after it names the same window
  // and tab.
  page->OnOpenFullAward();
  h.Step(2);
  ExpectWindowScreenshot(ViewName::NationalDayActs, ID::DRAGON_HAUL, "national_dragon_haul_panel");
  // The national window is closed and stepped away so that it is not still open when the NPC
  // window is shot.
  ViewManager::Instance->Close(ViewName::NationalDayActs);
  h.Step(3);
  // Both messages are pushed before the NPC and ranking windows are shown, so the two share this
  // data.
  SCCrossDragonHaulMyAwardInfo mine;
  mine.mutable_myinfo()->set_giftstate(1);
  mine.mutable_myinfo()->set_myrank(3);
  mine.mutable_myinfo()->set_myhurt(88000);
  h.Push(mine);
  SCCrossDragonHaulRankInfo rank;
  for (int i = 1; i <= 5; ++i) {
    BsDragonHaulRank* r = rank.add_rankarr();
    r->set_name("舞龙客" + std::to_string(i));
    // Damage falls by 6000 a place, from 94000 for the first to 70000 for the fifth, so the list
    // is already in ranking order.
    r->set_hurt(100000 - i * 6000);
  }
  h.Push(rank);
  h.Step(2);
  ExpectWindowScreenshot(ViewName::DragonHaulNpcView, std::nullopt, "national_dragon_haul_npc");
  ViewManager::Instance->Close(ViewName::DragonHaulNpcView);
  h.Step(3);
  ExpectWindowScreenshot(ViewName::DrgonHaulRankView, std::nullopt, "national_dragon_haul_rank");
}

TEST_F(NationalPagesShotTest, TheWishMeteorItsChoicesAndItsResult) {
  std::string pool;
  // Ids cycle through 1002, 1003 and 1001, and the counts 1 to 8 keep entries with the same id
  // apart. Each entry ends in a comma, which table syntax accepts after the last one as well.
  for (int i = 1; i <= 8; ++i)
    pool += "{type = 0, id = " + std::to_string(1001 + i % 3) + ", count = " + std::to_string(i) + "},";
  Open(ID::WISH_METEOR,
       "{act_name = '许愿流星', act_desc = '召唤流星获得奖励', " + RunningActEnd() +
           ", config = {"
           "consume = {{{type = 0, id = 0, count = 100}}, {{type = 0, id = 0, count = 900}}}, treasure = {{items = {" +
           pool +
           "}}}, itemList = {{wishType = 1, typeName = '装备心愿', times = 0}, {wishType = 2, typeName = '材料心愿', "
           "times = 3}, {wishType = 3, typeName = '稀有心愿', times = 20}}}}");
  BsActData d;
  BsWishMeteorInfo* w = d.mutable_wish_meteor_info();
  // Five calls lie between the times values of 3 and 20 in itemList, so the three wishes do not
  // all stand on the same side of the count.
  w->set_my_callnum(5);
  w->set_pool_i(1);
  (*w->mutable_my_special_record())[1002] = 1;
  for (int i = 0; i < 3; ++i) {
    BsWishRecord* r = w->add_world_record();
    r->set_player_name("流星玩家" + std::to_string(i));
    r->set_item_id(1001 + i);
    r->set_num(i + 1);
    // Just the middle record is flagged special, so ordinary and special lines appear in one list.
    r->set_is_special(i == 1 ? 1 : 0);
  }
  BsWishRecord* mine = w->add_my_record();
  mine->set_item_id(1003);
  mine->set_num(2);
  Data(d, ID::WISH_METEOR);
  ExpectWindowScreenshot(ViewName::BackStageWishExplore, std::nullopt, "national_wish_meteor");
  // Fetched after the first shot, which has the window up; the click handlers below are called on
  // this same window.
  auto* win = h.Window<WishExploreView>(ViewName::BackStageWishExplore);
  ASSERT_TRUE(win);
  win->OnClickWish();
  h.Step(2);
  ExpectWindowScreenshot(ViewName::BackStageWishExplore, std::nullopt, "national_wish_meteor_choices");
  // The choices panel is closed before the result is pushed, so it does not cover the result in
  // the third shot.
  win->OnCloseWish();
  SCIssueBackStageActivity res;
  // The result travels in the general activity message: the handle type marks it as an operation
  // result, and the act id says which activity it belongs to.
  res.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_HANDLE);
  res.mutable_act_op_result_list()->set_act_id(ID::WISH_METEOR);
  for (int i = 0; i < 10; ++i) {
    BsWishAward* a = res.mutable_act_op_result_list()->mutable_wish_meteor()->add_get_awards();
    a->set_item_id(1001 + i % 3);
    a->set_num(i + 1);
    // Ten awards, of which the first alone is special.
    a->set_is_special(i == 0 ? 1 : 0);
  }
  Push(res);
  ExpectWindowScreenshot(ViewName::BackStageWishExplore, std::nullopt, "national_wish_meteor_result");
}

}  // namespace
