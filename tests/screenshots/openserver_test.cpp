// Screenshots of the open-server window's tabs the walk does not reach (boss arrival, guild
// siege, guild red packets, red-bag rain, treasure hunt) on open-server day 3, and of the
// investment's return list with period 1 invested and a day claimed.
#include <gtest/gtest.h>

#include "game/common/tab_index.h"
#include "game/common/view_name.h"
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
    days.set_open_server_time(1714555800);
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

}  // namespace
