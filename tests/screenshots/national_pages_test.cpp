// The national window's rocket build and moon exploration pages with pushed data, and the moon
// page's rocket ranking panel open.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_explore_page.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "screenshots/back_stage_act_shot_test.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

class NationalPagesShotTest : public BackStageActShotTest {};

TEST_F(NationalPagesShotTest, TheRocketBuild) {
  Open(ID::BUILD_ROCKET,
       "{act_name = '建造火箭', act_desc = '充值消费获得材料与燃料', end_time = 4102444800, config = {withdraw = 100,"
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
  r->set_buildpart(1);
  r->set_material(12);
  r->set_fuel(4);
  r->set_charge_money(250);
  r->set_spend_money(120);
  r->set_material_state(1);
  for (int s : {2, 0, 0}) r->add_part_award_state_t(s);
  Data(d, ID::BUILD_ROCKET);
  ExpectWindowScreenshot(ViewName::NationalDayActs, ID::BUILD_ROCKET, "national_build_rocket");
}

TEST_F(NationalPagesShotTest, TheMoonExplorationAndItsRanking) {
  Open(ID::MOON_EXPLORE,
       "{act_name = '探月', act_desc = '发射火箭探索月面', end_time = 4102444800, config = {rankLimit = 5,"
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
  m->set_explorevalue(120);
  m->add_arearank()->set_name("月影");
  m->add_arearank()->set_name("星河");
  for (int i = 1; i <= 2; ++i) {
    BsMoonRocketRank* rr = m->add_rocketnumrank();
    rr->set_name("玩家" + std::to_string(i));
    rr->set_rocketnum(60 - i * 10);
  }
  Data(d, ID::MOON_EXPLORE);
  ExpectWindowScreenshot(ViewName::NationalDayActs, ID::MOON_EXPLORE, "national_moon_explore");
  auto* view = BackStageActivityCtrl::Instance->GetNationalView();
  ASSERT_TRUE(view);
  auto* page = dynamic_cast<NatiBackStageMoonExplorePage*>(view->GetPage(ID::MOON_EXPLORE));
  ASSERT_TRUE(page);
  page->OnClickExploreRank();
  h.Step(3);
  ExpectWindowScreenshot(ViewName::NationalDayActs, ID::MOON_EXPLORE, "national_moon_explore_ranking");
}

}  // namespace
