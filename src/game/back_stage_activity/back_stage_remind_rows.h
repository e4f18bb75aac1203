#pragma once
// The reminder names of the back-stage acts a group row serves (races, the two promote groups):
// one group row cannot name one reminder per act, so these lists do. Every other act's reminder
// name is in its kind's own row. A name whose check is not built yet stands on kNotBuiltYet.
#include <array>
#include <string_view>

#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/common/remind_name.h"

struct BsRemindRow {
  int act_id;
  std::string_view remind;
  std::string_view check;  // the check's name, for logs and the not-built list
};

namespace back_stage_reminds {
namespace ID = BACK_STAGE_ACT_ID;
namespace RN = RemindName;

inline constexpr std::array<BsRemindRow, 18> kRaceNames{{
    {ID::EXP_SPORTS, RN::BackStageActExpSports, "IsStandardSportsNeedRemindByActId"},
    {ID::BOSS_SPORTS, RN::BackStageActBossSports, "IsStandardSportsNeedRemindByActId"},
    {ID::BLOOD_SPORTS, RN::BackStageActBloodSports, "IsStandardSportsNeedRemindByActId"},
    {ID::SHIELD_SPORTS, RN::BackStageActShieldSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DIAMOND_SPORTS, RN::BackStageActDiamondSports, "IsStandardSportsNeedRemindByActId"},
    {ID::SEALBEAD_SPORTS, RN::BackStageActSealBeadSports, "IsStandardSportsNeedRemindByActId"},
    {ID::INJECT_SPORTS, RN::BackStageActInjectSports, "IsStandardSportsNeedRemindByActId"},
    {ID::SWING_SPORTS, RN::BackStageActSwingSports, "IsStandardSportsNeedRemindByActId"},
    {ID::SOUL_STONE_SPORTS, RN::BackStageActSoulStoneSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DAILY_EXP_SPORTS, RN::BackStageActDailyExpSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DAILY_BOSS_SPORTS, RN::BackStageActDailyBossSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DAILY_BLOOD_SPORTS, RN::BackStageActDailyBloodSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DAILY_SHIELD_SPORTS, RN::BackStageActDailyShieldSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DAILY_DIAMOND_SPORTS, RN::BackStageActDailyDiamondSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DAILY_SEALBEAD_SPORTS, RN::BackStageActDailySealBeadSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DAILY_INJECT_SPORTS, RN::BackStageActDailyInjectSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DAILY_SWING_SPORTS, RN::BackStageActDailySwingSports, "IsStandardSportsNeedRemindByActId"},
    {ID::DAILY_SOUL_STONE_SPORTS, RN::BackStageActDailySoulStoneSports, "IsStandardSportsNeedRemindByActId"},
}};

inline constexpr std::array<BsRemindRow, 8> kPromoteNames{{
    {ID::LABER_STARSTONE_PROM, RN::BackStageStarstoneProm, "IsPromoteAbilityNeedRemindByActId"},
    {ID::LABER_WING_PROM, RN::BackStageWingProm, "IsPromoteAbilityNeedRemindByActId"},
    {ID::LABER_DRGONPULSE_PROM, RN::BackStageDrgonpulseProm, "IsPromoteAbilityNeedRemindByActId"},
    {ID::LABER_WASHUP_PROM, RN::BackStageWashupProm, "IsPromoteAbilityNeedRemindByActId"},
    {ID::LABER_MOUNT_PROM, RN::BackStageMountProm, "IsPromoteAbilityNeedRemindByActId"},
    {ID::LABER_METASPRITE_PROM, RN::BackStageMetaspriteProm, "IsPromoteAbilityNeedRemindByActId"},
    {ID::LABER_WASHRUNE_PROM, RN::BackStageWashruneProm, "IsPromoteAbilityNeedRemindByActId"},
    {ID::LABER_IDENTIFYRUNE_PROM, RN::BackStageIdentifyruneProm, "IsPromoteAbilityNeedRemindByActId"},
}};

inline constexpr std::array<BsRemindRow, 7> kOldUserPromoteNames{{
    {ID::OLDUSERBACK_PROMOTE1, RN::BackStageOldUserPromote1, "IsOldUserPromoteAbilityNeedRemindByActId"},
    {ID::OLDUSERBACK_PROMOTE2, RN::BackStageOldUserPromote2, "IsOldUserPromoteAbilityNeedRemindByActId"},
    {ID::OLDUSERBACK_PROMOTE3, RN::BackStageOldUserPromote3, "IsOldUserPromoteAbilityNeedRemindByActId"},
    {ID::OLDUSERBACK_PROMOTE4, RN::BackStageOldUserPromote4, "IsOldUserPromoteAbilityNeedRemindByActId"},
    {ID::OLDUSERBACK_PROMOTE5, RN::BackStageOldUserPromote5, "IsOldUserPromoteAbilityNeedRemindByActId"},
    {ID::OLDUSERBACK_PROMOTE6, RN::BackStageOldUserPromote6, "IsOldUserPromoteAbilityNeedRemindByActId"},
    {ID::OLDUSERBACK_PROMOTE7, RN::BackStageOldUserPromote7, "IsOldUserPromoteAbilityNeedRemindByActId"},
}};

// Reminder names whose check is not built yet: they count 0 until their state set lands and
// takes them off this list.
inline constexpr std::array<std::string_view, 0> kNotBuiltYet{};

}  // namespace back_stage_reminds
