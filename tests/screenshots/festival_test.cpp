// The festival icons, each opened by its owner, and the pages no control opens: the achievement
// and merit pages on a test host and the daily limited window.
#include <gtest/gtest.h>

#include "achieve.pb.h"
#include "game/achieve/achieve_data.h"
#include "game/activity/activity_achieve_page.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_daily_limited_view.h"
#include "game/activity/activity_icon_view/activity_icon_views.h"
#include "game/activity/role_exploit_page.h"
#include "game/common/obj_attr.h"
#include "game/common/view_ptr.h"
#include "game/role/role_data.h"
#include "support/page_host.h"
#include "support/sdl/window_screenshot.h"

namespace {

class FestivalShotTest : public WindowScreenshotTest {};

TEST_F(FestivalShotTest, TheSixIcons) {
  ActivityCtrl& c = *ActivityCtrl::Instance;
  struct Pulse {
    XuiBaseView* icon;
    const char* layout;
    const char* name;
  };
  // The icons stand left of the screen's centre, away from the region their layout record gives.
  const Pulse pulses[] = {{c.GetCaiShenIconView(), "layout_cai_shen_boss", "festival_cai_shen_icon"},
                          {c.GetNianShouIconView(), "layout_nian_shou_boss", "festival_nian_shou_icon"},
                          {c.GetRedPackIconView(), "layout_red_pack", "festival_red_pack_icon"},
                          {c.GetMoonItemIconView(), "layout_moon_item_rain_icon", "festival_moon_item_icon"},
                          {c.GetMoonMonsterIconView(), "layout_moon_monster_rain_icon", "festival_moon_monster_icon"}};
  for (const Pulse& p : pulses) {
    p.icon->Open();
    h.Step(3);
    engine::Node* layout = p.icon->GetNode(p.layout);
    ASSERT_NE(layout, nullptr) << p.name;
    ExpectNodeScreenshot(*layout, p.name);
    p.icon->Close();
  }
  YearMonsterInspireView* inspire = c.GetYearMonsterInspireView();
  inspire->SetData(BossInspireState{95, 1});
  ExpectWindowScreenshot(*inspire, std::nullopt, "festival_year_monster_inspire");
}

TEST_F(FestivalShotTest, TheAchievementPageOnATestHost) {
  // Every group stated, achievement 1 finished and 2 claimed: group 24 has something to claim.
  SCAchieveInfo info;
  for (int w = 0; w < 251; ++w) info.add_reward_flag_t(w == 0 ? 0b00110100u : 0);
  h.Push(info);
  h.Step();
  ActivityAchievePage page;
  ViewPtr<PageHost> host = MakeView<PageHost>(13, page);
  ExpectWindowScreenshot(*host, std::nullopt, "activity_achieve_page");
}

TEST_F(FestivalShotTest, TheMeritPageOnATestHost) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MERITORIOUS_VALUE, 650);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL, 12);
  RoleExploitPage page;
  ViewPtr<PageHost> host = MakeView<PageHost>(14, page);
  ExpectWindowScreenshot(*host, std::nullopt, "activity_merit_page");
}

TEST_F(FestivalShotTest, TheDailyLimitedWindow) {
  ViewPtr<ActivityDailyLimitedView> v = MakeView<ActivityDailyLimitedView>();
  ExpectWindowScreenshot(*v, std::nullopt, "activity_daily_limited");
}

}  // namespace
