#include "game/back_stage_activity/back_stage_kind_pages.h"

#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_festival_charge_pages.h"
#include "game/back_stage_activity/back_stage_festival_pages.h"
#include "game/back_stage_activity/back_stage_rising_wheel_pages.h"
#include "game/back_stage_activity/laber_festival_acts/laber_boss_promote_pages.h"
#include "game/back_stage_activity/laber_festival_acts/laber_daily_pages.h"
#include "game/back_stage_activity/laber_festival_acts/laber_lottery_page.h"
#include "game/back_stage_activity/laber_festival_acts/laber_paid_pages.h"
#include "game/back_stage_activity/national_day_acts/dragon_haul.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_explore_page.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_pages.h"
#include "game/back_stage_activity/national_day_acts/nati_rocket_page.h"
#include "game/back_stage_activity/national_day_acts/nati_star_sail_pages.h"
#include "game/back_stage_activity/national_day_acts/nati_welfare_pages.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_plan_pages.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_recommend_page.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_shop_page.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_tier_pages.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
constexpr std::string_view kLaber = ViewName::LaberFestivalView;
constexpr std::string_view kNational = ViewName::NationalDayActs;
constexpr std::string_view kOldUserBack = ViewName::OldUserBackView;
constexpr std::string_view kOldUserActive = ViewName::OldUserActiveView;

}  // namespace

const std::vector<ActKindPageRow>& BackStageKindPageRows() {
  static const std::vector<ActKindPageRow> rows{
      {ID::LABER_DAILY_SIGNUP, kLaber, &MakeKindPage<BackStageLaberDailySignupPage>, E::LABER_SIGNUP_DATA_CHANGE.name},
      {ID::LABER_DAILY_ACTIVE, kLaber, &MakeKindPage<BackStageLaberDailyActivePage>, E::LABER_ACTIVE_DATA_CHANGE.name},
      {ID::LABER_RANDOM_BOSS, kLaber, &MakeKindPage<BackStageLaberRandomBossPage>, E::LABER_RADOM_BOSS_DATA.name},
      {ID::SPRING_MONSTER_COME, kLaber, &MakeKindPage<BackStageLaberOnTimeBossPage>, {}},
      {ID::LABER_FUFEI_CHARGE, kLaber, &MakeKindPage<LaberFestivalFuFeiPage1>, E::LABER_FUFEI_CHARGE_DATA.name},
      {ID::LABER_FUFEI_COST, kLaber, &MakeKindPage<LaberFestivalFuFeiPage2>, E::LABER_FUFEI_COST_DATA.name},
      {ID::LABER_FUFEI_SHOP, kLaber, &MakeKindPage<LaberFestivalFuFeiPage3>, E::LABER_FUFEI_SHOP_DATA.name},
      {ID::LABER_FUFEI_LOTTERY, kLaber, &MakeKindPage<LaberFestivalFuFeiPage4>, E::LABER_FUFEI_LOTTERY_DATA.name},
      {ID::FESTIVAL_LOGIN, kLaber, &MakeKindPage<BackStageFestivalAddupLoginPage>, E::FESTIVAL_LOGIN_DATA.name},
      {ID::FESTIVAL_SPECIAL_BOUNTY, kLaber, &MakeKindPage<BackStageActFestivalBountyBossPage>,
       E::FESTIVAL_SPECIAL_BOUNTY_DATA.name},
      {ID::FESTIVAL_CHARGE, kLaber, &MakeKindPage<BackStageActFestivalNewContiAddupChargePage>,
       E::FESTIVAL_ADDUP_CHARGE_DATA.name},
      {ID::FESTIVAL_LIMIT_BUY, kLaber, &MakeKindPage<BackStageFestivalDiscountLimitBuyPage>,
       E::FESTIVAL_LIMIT_BUY_DATA.name},
      {ID::FESTIVAL_LUCK_TURN, kLaber, &MakeKindPage<BackStageActFestivalNewLuckTurnPage>,
       E::FESTIVAL_NEW_LUCK_TURN_WHEEL_DATA_CHANGE.name},
      {ID::BUILD_ROCKET, kNational, &MakeKindPage<NatiBackStageBuildRocketPage>, E::BUILD_ROCKET_DATA.name},
      {ID::MOON_EXPLORE, kNational, &MakeKindPage<NatiBackStageMoonExplorePage>, E::MOON_EXPLORE_DATA.name},
      {ID::DRAGON_HAUL, kNational, &MakeKindPage<NatiBackStageDragonHaulPage>, {}},
      {ID::STAR_SAIL_GIFT, kNational, &MakeKindPage<NatiBackStageStarSailGiftPage>, E::STARSAIL_GIFT_UPDATE_ITEM.name},
      {ID::NATIONAL_REDENVELOPRAIN, kNational, &MakeKindPage<NatiBackStageRedEnvelopRainPage>, {}},
      {ID::MULTITIME_CHARGE, kNational, &MakeKindPage<NatiBackStageMultiTimeChargePage>, {}},
      {ID::MOON_SIGNUP, kNational, &MakeKindPage<NatiBackStageMoonSignupPage>, E::MOON_SIGNUP_DATA.name},
      {ID::MOON_WORSHIP, kNational, &MakeKindPage<NatiBackStageMoonWorshipPage>, E::MOONWORSHIP_DATA_UPDATE.name},
      {ID::NATIONAL_WELFARE, kNational, &MakeKindPage<NatiBackStageNationalWelfarePage>, E::NATIONAL_WELFARE_DATA.name},
      {ID::NATIONAL_SPENDRANK, kNational, &MakeKindPage<NationalSpendRankPage>, E::NATIONALSPENDRANK_DATA.name},
      {ID::OLDUSERBACK_LOGIN, kOldUserBack, &MakeKindPage<BackStageOldUserBackLoginPage>,
       E::OLDUSERBACK_LOGIN_DATA.name},
      {ID::OLDUSERBACK_ADDUPCHARGE, kOldUserBack, &MakeKindPage<BackStageOldUserBackAddupChargePage>,
       E::OLDUSERBACK_ADDUPCHARGE_DATA.name},
      {ID::OLDUSERBACK_SHOP, kOldUserBack, &MakeKindPage<BackStageOldUserShopPage>, E::OLDUSERBACK_SHOP_DATA.name},
      {ID::OLDUSERBACK_RECOMMEND, kOldUserBack, &MakeKindPage<BackStageOldUserRecommendFriendPage>,
       E::OLDUSERBACK_RECOMMEND_DATA.name},
      {ID::OLDUSERBACK_INVESTPLAN, kOldUserBack, &MakeKindPage<BackStageOldUserInvestPlanPage>,
       E::OLDUSERBACK_INVESTPLAN_DATA.name},
      {ID::OLDUSERBACK_UPLEVEL, kOldUserBack, &MakeKindPage<BackStageOldUserUpLevelPage>,
       E::OLDUSERBACK_UPLEVEL_DATA.name},
      {ID::OLDUSERBACK_BACKFRIENDCHARGE, kOldUserActive, &MakeKindPage<BackStageOldUserFriendChargePage>,
       E::OLDUSERBACK_FRIENDCHARGE_DATA.name},
      {ID::OLDUSERBACK_CALLBACK, kOldUserActive, &MakeKindPage<BackStageOldUserCallbackPage>,
       E::OLDUSERBACK_CALLBACK_DATA.name},
  };
  return rows;
}

std::unique_ptr<ActivityPage> MakeBackStageKindPage(std::string_view window, int act_id) {
  return MakeKindPage(BackStageKindPageRows(), window, act_id);
}
