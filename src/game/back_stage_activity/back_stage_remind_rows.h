#pragma once
// The reminder table of the back-stage acts: every reminder name with its act and the check
// that answers it. Rows whose check is not built yet stand on kBsRemindNotBuiltYet; a handler set
// that brings its check takes its name off that list.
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

inline constexpr std::array<BsRemindRow, 79> kRows{{
    {ID::DAILY_RECHARGE, RN::BackStageActDailyCharge, "IsDailyChargeNeedRemind"},
    {ID::TIME_LIMIT_GOODS, RN::BackStageActLimitGoods, "IsLimitGoodsNeedRemind"},
    {ID::ACCUMULATE_RECHARGE, RN::BackStageActAccuCharge, "IsRechargeNeedRemind"},
    {ID::ACCUMULATE_SPEND, RN::BackStageActAccuSpend, "IsConsumeNeedRemind"},
    {ID::REPEAT_CHARGE, RN::BackStageActRepeatCharge, "IsRepeatChargeNeedRemind"},
    {ID::SPEND_SCORE, RN::BackStageActSpendScore, "IsSpendScoreNeedRemind"},
    {ID::DAY_NUM_CHARGE, RN::BackStageActDayNumCharge, "IsDayNumRechargeNeedRemind"},
    {ID::GROUP_PURCHASE, RN::BackStageActGroupPurchase, "IsGroupPurchaseNeedRemind"},
    {ID::WISH_WELL, RN::BackStageActWishWell, "IsWishWellNeedRemind"},
    {ID::ADDUP_LOGIN, RN::BackStageActAddupLogin, "IsAddupLoginNeedRemind"},
    {ID::YB_WHEEL, RN::BackStageActYBWheel, "IsYBWheelNeedRemind"},
    {ID::PRAY_MONEY_TREE, RN::BackStageActPrayTree, "IsPrayMoneyTreeRemind"},
    {ID::LUCK_TURN, RN::BackStageActLuckTurn, "IsLuckTurnNeedRemind"},
    {ID::TIME_LIMIT_GOODS_2, RN::BackStageActLimitGoods2, "IsLimitGoodsNeedRemindTwo"},
    {ID::JVBAO_PEN, RN::BackStageActJvBaoPen, "IsJvBaoPenNeedRemind"},
    {ID::PRAY_MONEY_TREE_2, RN::BackStageActPrayTree2, "IsPrayMoneyTreeRemindTwo"},
    {ID::SECRET_KEY_TREASURE, RN::BackStageActSecretKey, "IsSecretKeyTreasureNeedRemind"},
    {ID::DAILY_CHARGE, RN::BackStageActDailyAccuCharge, "IsDailyRechargeNeedRemind"},
    {ID::DAILY_SPEND, RN::BackStageActDailySpend, "IsDailyConsumeNeedRemind"},
    {ID::DAY_NUM_SPEND, RN::BackStageActDayNumSpend, "IsDayNumSpendNeedRemind"},
    {ID::SUPER_GROUP_PURCHASE, RN::BackStageActSuperGroupPurchase, "IsSuperGroupPurchaseNeedRemind"},
    {ID::DISCOUNT_LIMIT_BUY, RN::BackStageActDiscountLimitBuy, "IsDiscountLimitNeedRemind"},
    {ID::DISCOUNT_TREASURE, RN::BackStageActDiscountTreasure, "IsDiscountTreasureNeedRemind"},
    {ID::CHARGE_GIVE_GIFT, RN::BackStageActChargeGiveGift, "IsChargeGiveGiftNeedRemind"},
    {ID::CONSUME_GIVE_GIFT, RN::BackStageActConsumeGiveGift, "IsConsumeGiveGiftNeedRemind"},
    {ID::ADDUP_LOGIN_GET_GIFT, RN::BackStageActAddupLoginGetGift, "IsAddupLoginGetGiftNeedRemind"},
    {ID::TIME_LIMIT_ONCE_CHARGE, RN::BackStageActTimeLimitOnceCharge, "IsTimeLimitOnceChargeNeedRemind"},
    {ID::NEW_CHARGE_RANK, RN::BackStageActNewChargeRank, "IsNewChargeRankNeedRemind"},
    {ID::NEW_SPEND_RANK, RN::BackStageActNewSpendRank, "IsNewSpendRankNeedRemind"},
    {ID::CONVERT_AWARD, RN::BackStageActConvertAward, "IsConvetAwardNeedRemind"},
    {ID::CONTINUOUS_LOGIN, RN::BackStageActContinuousLogin, "IsContinuousLoginGetGiftNeedRemind"},
    {ID::TREASURE_DROP, RN::BackStageActTreasureDrop, "IsTreasureDropNeedRemind"},
    {ID::PINGDAN_QIANGGOU, RN::BackStageActPindan, "IsPinDanQiangGouNeedRemind"},
    {ID::ADDUP_CHARGE_PAYBACK, RN::BackStageActAddupChargePayback, "IsAddupChargePaybackNeedRemind"},
    {ID::ADDUP_SPEND_PAYBACK, RN::BackStageActAddupSpendPayback, "IsAddupSpendPaybackNeedRemind"},
    {ID::TEN_TIME_EXPLORE_GIVE, RN::BackStageActTenTimeGive, "IsTenTimeExploreGiveNeedRemind"},
    {ID::SECRET_SHOP, RN::BackStageActSecretShop, "IsSecretShopNeedRemind"},
    {ID::WORLD_CUP_BOSS, RN::BackStageActWorldCupBoss, "IsWorldCupBossNeedRemind"},
    {ID::CONTINUOUS_ADDUP_CHARGE, RN::BackStageActContiAddupCharge, "IsContinousAddupCharNeedRemind"},
    {ID::NEW_REPEAT_CHARGE, RN::BackStageActNewRepeatCharge, "IsNewRepeatChargeNeedRemind"},
    {ID::SPENDSCORE_EXCH_PAYBACK, RN::BackStageActSpendscoreExchPayback, "IsSpnedscoreExchangeNeedRemind"},
    {ID::CONTINUOUS_ADDUP_CHARGE_NEW, RN::BackStageActNewContiAddupCharge, "IsNewContinousAddupCharNeedRemind"},
    {ID::LOGIN_SEND_GIFT, RN::BackStageActLoginSendGift, "IsLoginSendGiftNeedRemind"},
    {ID::BOSS_TREASURE, RN::BackStageActBossTreasure, "IsBossTreasureNeedRemind"},
    {ID::ROTATE_PANEL_AWARD, RN::BackStageActRotatePanelAward, "IsRotatePanelAwardNeedRemind"},
    {ID::LEGENDRY_REPUTATION, RN::BackStageActLegendryReputation, "IsLegendryReputationNeedRemind"},
    {ID::HAPPY_SHOPPING_CART, RN::BackStageActHappyShopCart, "IsHappyShopCartNeedRemind"},
    {ID::MULTI_STAGE_PAYBACK, RN::BackStageActMultiPayback, "IsMultiPaybackNeedRemind"},
    {ID::NEW_LUCK_TURN, RN::BackStageActNewLuckTurn, "IsNewLuckTurnNeedRemind"},
    {ID::FESTIVAL_LOGIN, RN::BackStageActFestivalLogin, "IsFestivalAddupLoginNeedRemind"},
    {ID::FESTIVAL_CHARGE, RN::BackStageActFestivalNewConiAddupCharge, "IsFestivalNewContinousAddupCharNeedRemind"},
    {ID::FESTIVAL_LUCK_TURN, RN::BackStageFestivalLuckTurn, "IsFestivalNewLuckTurnNeedRemind"},
    {ID::FESTIVAL_LIMIT_BUY, RN::BackStageFestivalLimitBuy, "IsFestivalDiscountLimitNeedRemind"},
    {ID::ADDUP_LOGIN_GET_GIFT2, RN::BackStageActAddupLoginGetGift2, "IsAddupLoginGetGiftNeedRemindTwo"},
    {ID::PROSPERY_RED_EVEV, RN::BackStageActProsperyRedEnv, "IsProsperyRedEnveNeedRemind"},
    {ID::SPRING_SPEND_STANDARD, RN::BackStageSpringSpendStandard, "IsSpringSpendStandardNeedRemind"},
    {ID::SPRING_EXPLORE_GIFT, RN::BackStageSpringExploreGive, "IsSpringExploreGiveNeedRemind"},
    {ID::SPRING_ADDUP_CHARGE_PAYBACK, RN::BackStageActSpringChargePayback, "IsSpringAddupChargePaybackNeedRemind"},
    {ID::TREASURE_DROP2, RN::BackStageActTreasureDrop2, "IsTreasureDropNeedRemindTwo"},
    {ID::FIREWORK_RED_ENVELOP, RN::BackStageSpringFireworkRed, "IsFireworkRedEnvelopNeedRemind"},
    {ID::CUSTOMIZED_GIFT, RN::BackStageCustomizedGift, "IsCustomizedGiftNeedRemind"},
    {ID::OLDUSERBACK_LOGIN, RN::BackStageOldUserLogin, "IsOldUserBackSignupNeedRemind"},
    {ID::OLDUSERBACK_ADDUPCHARGE, RN::BackStageOldUserAddupCharge, "IsOldUserBackRechargeNeedRemind"},
    {ID::OLDUSERBACK_INVESTPLAN, RN::BackStageOldUserInvestPlan, "IsOldUserInvestPlanNeedRemind"},
    {ID::OLDUSERBACK_UPLEVEL, RN::BackStageOldUserUpLevel, "IsOldUserUpLevelNeedRemind"},
    {ID::OLDUSERBACK_SHOP, RN::BackStageOldUserShop, "IsOldUserBackShopNeedRemind"},
    {ID::OLDUSERBACK_BACKFRIENDCHARGE, RN::BackStageOldUserBackFriendCharge, "IsOldUserBackFriendRechargeNeedRemind"},
    {ID::OLDUSERBACK_CALLBACK, RN::BackStageOldUserCallbackFriend, "IsOldUserCallbackFriendNeedRemind"},
    {ID::RICH_MAN, RN::BackStageRichMan, "IsRichManNeedRemind"},
    {ID::WORSHIP_TREE, RN::BackStageWorshipTree, "IsWorshipTreeNeedRemind"},
    {ID::BUILD_ROCKET, RN::BackStageBuildRocket, "IsBuildRocketNeedRemind"},
    {ID::MOON_EXPLORE, RN::BackStageMoonExplore, "IsMoonExploreNeedRemind"},
    {ID::STAR_SAIL_GIFT, RN::BackStageStarSailGift, "IsStarSailGiftNeedRemind"},
    {ID::MOON_WORSHIP, RN::BackStageMoonWorship, "IsMoonWorshipNeedRemind"},
    {ID::MOON_SIGNUP, RN::BackStageMoonSignup, "IsMoonSignupNeedRemind"},
    {ID::NATIONAL_WELFARE, RN::BackStageNationalWelfare, "IsNationalWelfareNeedRemind"},
    {ID::LABER_DAILY_SIGNUP, RN::BackStageLaberSignup, "IsLaberSignupNeedRemind"},
    {ID::LABER_DAILY_ACTIVE, RN::BackStageLaberActive, "IsLaberActiveNeedRemind"},
    {ID::LABER_FUFEI_SHOP, RN::BackStageLaberShop, "BackStageLaberShopRemind"},
}};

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
