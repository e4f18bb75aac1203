// Screenshots of the open-server window's tabs the walk does not reach (boss arrival, guild
// siege, guild red packets, red-bag rain, treasure hunt) on open-server day 3, and of the
// investment's return list with period 1 invested and a day claimed; the daily rank with its top
// player, an investment option open on its returns, the level race's own panel, another race and
// the limited fashion.
#include <gtest/gtest.h>

#include "browse.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"
#include "game/openserviceacitivity/open_service_acitivity_view.h"
#include "game/time/time_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

class OpenServerShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    SCOpenServerDays days;
    days.set_open_server_day(3);
    days.set_open_server_time(TimeCtrl::ServerNowSeconds() - 2 * 86400);
    h.Push(days);
    SCOpenServerGuildRedPack pack;
    auto* e = pack.add_datalist();
    e->set_pos(1);
    e->set_guild_name("沙城行会");
    h.Push(pack);
    SCOpenServiceChargeInvestDataBack invest;
    auto* o = invest.add_charge_invest_data_list()->add_arr();
    o->set_is_invest(1);
    o->set_already_get_days(1);
    invest.set_today_can_get_num(100);
    h.Push(invest);
    h.Step(2);
  }
};

TEST_F(OpenServerShotTest, BossArrival) {
  ExpectWindowScreenshot(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_boss, "openserver_boss");
}

TEST_F(OpenServerShotTest, GuildSiege) {
  ExpectWindowScreenshot(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_lc_zb, "openserver_lc_zb");
}

TEST_F(OpenServerShotTest, GuildRedPackets) {
  ExpectWindowScreenshot(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_guild_pack,
                         "openserver_guild_pack");
}

TEST_F(OpenServerShotTest, RedBagRain) {
  ExpectWindowScreenshot(ViewName::OpenServiceAcitivity, TabIndex::openserveract_redbag_rain, "openserver_redbag_rain");
}

TEST_F(OpenServerShotTest, TreasureHunt) {
  ExpectWindowScreenshot(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_xunbao, "openserver_xunbao");
}

TEST_F(OpenServerShotTest, InvestmentReturnList) {
  ExpectWindowScreenshot(ViewName::OpenServiceChargeInvestAwardTips, std::nullopt, "openserver_invest_returns");
}

// The top holder of the god-plate ranking, with the record that dresses the model.
void PushRankHolder(test_support::Harness& h) {
  SCOpenServerDailyAthleticRankIss rank;
  rank.set_act_type(3);
  rank.set_my_rank(2);
  rank.set_my_value(12);
  auto* top = rank.add_rank_list_info();
  top->set_rank(1);
  top->set_name("战神无双");
  top->set_role_id(88);
  h.Push(rank);
  h.Step(2);
}

TEST_F(OpenServerShotTest, DailyRankWithItsTopPlayer) {
  PushRankHolder(h);
  ViewManager::Instance->Open(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_athletic_rank);
  h.Step(3);
  auto* view = h.Window<OpenServiceAcitivityView>(ViewName::OpenServiceAcitivity);
  ASSERT_TRUE(view && view->IsOpen());
  SCOutlineRoleEquipList answer;
  answer.mutable_vo()->set_name("战神无双");
  auto* model = answer.mutable_vo()->add_attrs();
  model->set_key(OBJ_ATTR::ENTITY_MODEL_ID);
  model->set_value(40001);
  h.Push(answer);
  h.Step(3);
  ExpectWindowScreenshot(*view, TabIndex::openserviceacitivity_athletic_rank, "openserver_rank_top");
}

TEST_F(OpenServerShotTest, InvestmentOptionOpenOnItsReturns) {
  ViewManager::Instance->Open(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_charge_invest);
  h.Step(3);
  auto* view = h.Window<OpenServiceAcitivityView>(ViewName::OpenServiceAcitivity);
  ASSERT_TRUE(view && view->IsOpen());
  auto* page = dynamic_cast<OpenServiceChargeInvestPage*>(view->GetPage(TabIndex::openserviceacitivity_charge_invest));
  ASSERT_TRUE(page && page->GetList());
  page->GetList()->SetExpand(1, true);
  h.Step(2);
  ExpectWindowScreenshot(*view, TabIndex::openserviceacitivity_charge_invest, "openserver_invest_open");
}

TEST_F(OpenServerShotTest, LevelRaceWithItsOwnPanel) {
  ExpectWindowScreenshot(ViewName::OpenServiceAcitivity, TabIndex::openserveract_pet_ath, "openserver_race_level");
}

// The other races share the level race's page with their own gift and jump in place of its panel.
TEST_F(OpenServerShotTest, WingRace) {
  ExpectWindowScreenshot(ViewName::OpenServiceAcitivity, TabIndex::openserveract_wing_ath, "openserver_race_wing");
}

TEST_F(OpenServerShotTest, LimitedFashion) {
  ExpectWindowScreenshot(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_fashion, "openserver_fashion");
}

}  // namespace
