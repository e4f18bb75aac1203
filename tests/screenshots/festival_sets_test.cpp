// The spring window's pages that the festival walk does not show, with pushed data: the charge
// payback and the spend standard.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_activity.pb.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "screenshots/back_stage_act_shot_test.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

class FestivalSetsShotTest : public BackStageActShotTest {
 protected:
  void Shoot(int act, const std::string& name) {
    ExpectWindowScreenshot(ViewName::SpringFestival, act, name);
    ViewManager::Instance->Close(ViewName::SpringFestival);
    h.Step(3);
  }
};

TEST_F(FestivalSetsShotTest, TheSpringChargePayback) {
  Open(ID::SPRING_ADDUP_CHARGE_PAYBACK,
       "{act_name = '充值返利', end_time = 4102444800, config = {Awards = {"
       "{desc = '满1000', desc2 = '最高档', rechargeLimitNum = 1000, awardFactor = 0.2},"
       "{desc = '满500', rechargeLimitNum = 500, awardFactor = 0.15},"
       "{desc = '满100', rechargeLimitNum = 100, awardFactor = 0.1}}}}");
  BsActData d;
  d.mutable_addup_payback()->set_my_money(600);
  Data(d, ID::SPRING_ADDUP_CHARGE_PAYBACK);
  Shoot(ID::SPRING_ADDUP_CHARGE_PAYBACK, "festival_spring_charge_payback");
}

TEST_F(FestivalSetsShotTest, TheSpringSpendStandard) {
  Open(ID::SPRING_SPEND_STANDARD,
       "{act_name = '消费达标', act_desc = '消费满额领奖', end_time = 4102444800, config = {Gold = {100, 500, 900}, "
       "Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}, "
       "{type = 0, id = 1003, count = 2}}, {{type = 0, id = 1003, count = 1}}}}}");
  BsActData d;
  d.mutable_ladder()->set_count(320);
  int pos = 0;
  for (int s : {2, 0, 1}) {
    BsPosState* p = d.mutable_ladder()->add_state_t();
    p->set_pos(++pos);
    p->set_state(s);
  }
  Data(d, ID::SPRING_SPEND_STANDARD);
  Shoot(ID::SPRING_SPEND_STANDARD, "festival_spring_spend_standard");
}

}  // namespace
