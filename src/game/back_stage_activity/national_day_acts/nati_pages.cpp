/*
 * Turns an activity id into a freshly built page object for the national-day window. The caller
 * owns the result, and nothing is kept here between calls, so asking twice for one id gives two
 * separate pages. A page comes out default-constructed and still needs its InitPage call with a
 * view.
 */
#include "game/back_stage_activity/national_day_acts/nati_pages.h"

#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/national_day_acts/dragon_haul.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_explore_page.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_pages.h"
#include "game/back_stage_activity/national_day_acts/nati_rocket_page.h"
#include "game/back_stage_activity/national_day_acts/nati_star_sail_pages.h"
#include "game/back_stage_activity/national_day_acts/nati_welfare_pages.h"

// A further act needs both a case here and the include of its page's header, because make_unique
// must see the full class.
std::unique_ptr<ActivityPage> MakeNationalPage(int act_id) {
  namespace ID = BACK_STAGE_ACT_ID;
  switch (act_id) {
    case ID::BUILD_ROCKET:
      return std::make_unique<NatiBackStageBuildRocketPage>();
    case ID::MOON_EXPLORE:
      return std::make_unique<NatiBackStageMoonExplorePage>();
    case ID::DRAGON_HAUL:
      return std::make_unique<NatiBackStageDragonHaulPage>();
    case ID::STAR_SAIL_GIFT:
      return std::make_unique<NatiBackStageStarSailGiftPage>();
    case ID::NATIONAL_REDENVELOPRAIN:
      return std::make_unique<NatiBackStageRedEnvelopRainPage>();
    case ID::MULTITIME_CHARGE:
      return std::make_unique<NatiBackStageMultiTimeChargePage>();
    case ID::MOON_SIGNUP:
      return std::make_unique<NatiBackStageMoonSignupPage>();
    case ID::MOON_WORSHIP:
      return std::make_unique<NatiBackStageMoonWorshipPage>();
    case ID::NATIONAL_WELFARE:
      return std::make_unique<NatiBackStageNationalWelfarePage>();
    case ID::NATIONAL_SPENDRANK:
      return std::make_unique<NationalSpendRankPage>();
    // An id without a case is a normal result, so test the pointer before use.
    default:
      return nullptr;
  }
}
