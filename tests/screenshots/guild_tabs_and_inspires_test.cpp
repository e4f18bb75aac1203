// Windows no walk reaches: the guild's blessing and exploit shop tabs, the stand-alone donation
// window, the five inspire and buff overlays.
#include <gtest/gtest.h>

#include "fuben.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_inspire_views.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_popups.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/tumota/tumota_ctrl.h"
#include "guild.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"
#include "tumota.pb.h"
#include "wudaochang.pb.h"

namespace {

// Shoots guild tabs, the donation window and the inspire and buff overlays for a role that belongs
// to a guild. SetUp gives the role its guild id and contribution, then pushes the guild's details
// and blessing level. The tabs are opened by the screenshot helper; the overlays are brought up
// first, by a pushed message or a controller call, then stepped, checked for null and shot through
// the view their controller returns.
class GuildTabsShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 1001);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 250);
    SCGuildDetailedInfo info;
    info.mutable_info()->set_guild_name("龙门");
    info.mutable_info()->set_cur_guild_level(3);
    h.Push(info);
    SCGuildZhuFuLevel bless;
    bless.set_zhufu_level(2);
    h.Push(bless);
    h.Step(2);
  }
};

TEST_F(GuildTabsShotTest, BlessingTab) {
  ExpectWindowScreenshot(ViewName::Guild, TabIndex::guild_zhufu, "guild_zhufu");
}

TEST_F(GuildTabsShotTest, ExploitShopTab) {
  // The server day is written before the helper opens the shop, so the tab is built with day 3 in
  // place.
  OtherData::Instance->open_server_day = 3;
  ExpectWindowScreenshot(ViewName::Guild, TabIndex::guild_exploit, "guild_exploit_shop");
}

TEST_F(GuildTabsShotTest, DonationWindow) {
  GuildCtrl::Instance->OpenDonateView(GUILD_DONATE_OPT::GOLD);
  h.Step(3);
  // The getter is read again after the three steps, and this check guards the dereference in the
  // next statement.
  ASSERT_TRUE(GuildCtrl::Instance->GetDonateView());
  ExpectWindowScreenshot(*GuildCtrl::Instance->GetDonateView(), std::nullopt, "guild_donate_view");
}

TEST_F(GuildTabsShotTest, TowerAndEndlessInspires) {
  SCTumotaInfo tower;
  tower.set_lefttimes(65);
  tower.set_curtimes(1);
  h.Push(tower);  // the server's push opens the tower's inspire
  h.Step(5);
  ASSERT_TRUE(TumotaCtrl::Instance->GetTumotaInspireView());
  ExpectWindowScreenshot(*TumotaCtrl::Instance->GetTumotaInspireView(), std::nullopt, "inspire_tower");
  // Closed before the endless push, so that the tower's overlay does not stand in the second shot.
  TumotaCtrl::Instance->CloseTumotaInspireView();
  SCEndlessBattleInfo endless;
  endless.set_endless_lefttimes(30);
  endless.set_endless_curtimes(2);
  // As with the tower there is no open call: the push itself has to bring the overlay up, or the
  // assertion below ends the test.
  h.Push(endless);
  h.Step(5);
  ASSERT_TRUE(TumotaCtrl::Instance->GetEndlessInspireView());
  ExpectWindowScreenshot(*TumotaCtrl::Instance->GetEndlessInspireView(), std::nullopt, "inspire_endless");
}

TEST_F(GuildTabsShotTest, GuildBossAndSlayDragonInspiresAndTheBuffList) {
  SCBossInjureRankingList ranking;
  ranking.set_activity_state(1);
  ranking.set_my_ranking(2);
  // The boss overlay also follows from its message, here a ranking with activity_state 1.
  h.Push(ranking);
  h.Step(3);
  ASSERT_TRUE(GuildCtrl::Instance->GetBossInspireView());
  ExpectWindowScreenshot(*GuildCtrl::Instance->GetBossInspireView(), std::nullopt, "inspire_guild_boss");

  // Unlike the overlays before it, this one is opened by a direct call, with no message behind it.
  FubenCtrl::Instance->OpenKillDragonInspireView();
  h.Step(3);
  ASSERT_TRUE(FubenCtrl::Instance->GetKillDragonInspireView());
  ExpectWindowScreenshot(*FubenCtrl::Instance->GetKillDragonInspireView(), std::nullopt, "inspire_slay_dragon");

  SCWuDaoChangBuff buffs;
  buffs.set_level(1);
  // Only buff_1 and buff_3 are switched on; protobuf leaves fields that are not set at their
  // defaults.
  buffs.set_buff_1(1);
  buffs.set_buff_3(1);
  h.Push(buffs);
  h.Step(3);
  ASSERT_TRUE(FubenCtrl::Instance->GetWuDaoChangBuffView());
  ExpectWindowScreenshot(*FubenCtrl::Instance->GetWuDaoChangBuffView(), std::nullopt, "wudaochang_buffs");
}

}  // namespace
