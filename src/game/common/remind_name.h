#pragma once
// Red-dot names. Tables cite them as text, so each is a string constant and IsKnown checks a
// text against the full set.
#include <algorithm>
#include <array>
#include <string_view>

namespace RemindName {
inline constexpr std::string_view AchieveAchievement = "AchieveAchievement";
inline constexpr std::string_view AchieveMedal = "AchieveMedal";
inline constexpr std::string_view AchieveVorlang = "AchieveVorlang";
inline constexpr std::string_view ActivitySoulExp = "ActivitySoulExp";
inline constexpr std::string_view ActivitySports = "ActivitySports";
inline constexpr std::string_view AllServerBoss = "AllServerBoss";
inline constexpr std::string_view ArenaCanFight = "ArenaCanFight";
inline constexpr std::string_view BackStageActAddupLogin = "BackStageActAddupLogin";
inline constexpr std::string_view BackStageActBossTreasure = "BackStageActBossTreasure";
inline constexpr std::string_view BackStageActChargeGiveGift = "BackStageActChargeGiveGift";
inline constexpr std::string_view BackStageActConsumeGiveGift = "BackStageActConsumeGiveGift";
inline constexpr std::string_view BackStageActContiAddupCharge = "BackStageActContiAddupCharge";
inline constexpr std::string_view BackStageActContinuousLogin = "BackStageActContinuousLogin";
inline constexpr std::string_view BackStageActConvertAward = "BackStageActConvertAward";
inline constexpr std::string_view BackStageActDailyCharge = "BackStageActDailyCharge";
inline constexpr std::string_view BackStageActFestivalLogin = "BackStageActFestivalLogin";
inline constexpr std::string_view BackStageActHappyShopCart = "BackStageActHappyShopCart";
inline constexpr std::string_view BackStageActJvBaoPen = "BackStageActJvBaoPen";
inline constexpr std::string_view BackStageActLegendryReputation = "BackStageActLegendryReputation";
inline constexpr std::string_view BackStageActLimitGoods = "BackStageActLimitGoods";
inline constexpr std::string_view BackStageActLoginSendGift = "BackStageActLoginSendGift";
inline constexpr std::string_view BackStageActLuckTurn = "BackStageActLuckTurn";
inline constexpr std::string_view BackStageActNewChargeRank = "BackStageActNewChargeRank";
inline constexpr std::string_view BackStageActNewSpendRank = "BackStageActNewSpendRank";
inline constexpr std::string_view BackStageActPindan = "BackStageActPindan";
inline constexpr std::string_view BackStageActPrayTree2 = "BackStageActPrayTree2";
inline constexpr std::string_view BackStageActProsperyRedEnv = "BackStageActProsperyRedEnv";
inline constexpr std::string_view BackStageActRepeatCharge = "BackStageActRepeatCharge";
inline constexpr std::string_view BackStageActRotatePanelAward = "BackStageActRotatePanelAward";
inline constexpr std::string_view BackStageActSecretKey = "BackStageActSecretKey";
inline constexpr std::string_view BackStageActSecretShop = "BackStageActSecretShop";
inline constexpr std::string_view BackStageActSpendScore = "BackStageActSpendScore";
inline constexpr std::string_view BackStageActSpendscoreExchPayback = "BackStageActSpendscoreExchPayback";
inline constexpr std::string_view BackStageActTenTimeGive = "BackStageActTenTimeGive";
inline constexpr std::string_view BackStageActTimeLimitOnceCharge = "BackStageActTimeLimitOnceCharge";
inline constexpr std::string_view BackStageActWishWell = "BackStageActWishWell";
inline constexpr std::string_view BackStageActWorldCupBoss = "BackStageActWorldCupBoss";
inline constexpr std::string_view BackStageBuildRocket = "BackStageBuildRocket";
inline constexpr std::string_view BackStageCustomizedGift = "BackStageCustomizedGift";
inline constexpr std::string_view BackStageFestivalLuckTurn = "BackStageFestivalLuckTurn";
inline constexpr std::string_view BackStageLaberShop = "BackStageLaberShop";
inline constexpr std::string_view BackStageMoonExplore = "BackStageMoonExplore";
inline constexpr std::string_view BackStageRichMan = "BackStageRichMan";
inline constexpr std::string_view BackStageSpringExploreGive = "BackStageSpringExploreGive";
inline constexpr std::string_view BackStageSpringFireworkRed = "BackStageSpringFireworkRed";
inline constexpr std::string_view BackStageWorshipTree = "BackStageWorshipTree";
inline constexpr std::string_view BossChallenge = "BossChallenge";
inline constexpr std::string_view BossPersonal = "BossPersonal";
inline constexpr std::string_view BossSeal = "BossSeal";
inline constexpr std::string_view BossShouhun = "BossShouhun";
inline constexpr std::string_view ChargeEveryDay = "ChargeEveryDay";
inline constexpr std::string_view CollectTask = "CollectTask";
inline constexpr std::string_view CrossDragonHaul = "CrossDragonHaul";
inline constexpr std::string_view CrossLandDailyRewd = "CrossLandDailyRewd";
inline constexpr std::string_view CrossLeagueAward2 = "CrossLeagueAward2";
inline constexpr std::string_view CrossServiceEscort = "CrossServiceEscort";
inline constexpr std::string_view CrossViolentChallenge = "CrossViolentChallenge";
inline constexpr std::string_view DailyCompare = "DailyCompare";
inline constexpr std::string_view EliminateDemons = "EliminateDemons";
inline constexpr std::string_view EqMoDian = "EqMoDian";
inline constexpr std::string_view EquipBoss = "EquipBoss";
inline constexpr std::string_view Exploit = "Exploit";
inline constexpr std::string_view ExploreTimeAward = "ExploreTimeAward";
inline constexpr std::string_view FengShanWarfare = "FengShanWarfare";
inline constexpr std::string_view FreeFashion = "FreeFashion";
inline constexpr std::string_view FuncNoteTip = "FuncNoteTip";
inline constexpr std::string_view GemstoneUp = "GemstoneUp";
inline constexpr std::string_view GuildBoss = "GuildBoss";
inline constexpr std::string_view GuildInfoWarn = "GuildInfoWarn";
inline constexpr std::string_view GuildMember = "GuildMember";
inline constexpr std::string_view GuildPractice = "GuildPractice";
inline constexpr std::string_view GuildRedEnvelope = "GuildRedEnvelope";
inline constexpr std::string_view InvestPlan = "InvestPlan";
inline constexpr std::string_view JuXinTai = "JuXinTai";
inline constexpr std::string_view KBRallLifeKillBoss = "KBRallLifeKillBoss";
inline constexpr std::string_view KBRdailyKillBoss = "KBRdailyKillBoss";
inline constexpr std::string_view KBRdevilAltar = "KBRdevilAltar";
inline constexpr std::string_view KunShouZhiDou = "KunShouZhiDou";
inline constexpr std::string_view LevelRefineLevelUp = "LevelRefineLevelUp";
inline constexpr std::string_view Mail = "Mail";
inline constexpr std::string_view ManyPeoplePkView = "ManyPeoplePkView";
inline constexpr std::string_view MaterialFbCanEnter = "MaterialFbCanEnter";
inline constexpr std::string_view MaterialFbRotate = "MaterialFbRotate";
inline constexpr std::string_view MyDicPage3 = "MyDicPage3";
inline constexpr std::string_view NewChargeFirst = "NewChargeFirst";
inline constexpr std::string_view OneYuanGift = "OneYuanGift";
inline constexpr std::string_view OpActAddupChargeAward = "OpActAddupChargeAward";
inline constexpr std::string_view OpActAddupConsumeGift = "OpActAddupConsumeGift";
inline constexpr std::string_view OpActBossHunter = "OpActBossHunter";
inline constexpr std::string_view OpActBossTreasure = "OpActBossTreasure";
inline constexpr std::string_view OpActChargeGiveGift = "OpActChargeGiveGift";
inline constexpr std::string_view OpActConsumeGiveGift = "OpActConsumeGiveGift";
inline constexpr std::string_view OpActConvertAward = "OpActConvertAward";
inline constexpr std::string_view OpActDailyCharge = "OpActDailyCharge";
inline constexpr std::string_view OpActDreamDragonBoss = "OpActDreamDragonBoss";
inline constexpr std::string_view OpActGodWeaponStandard = "OpActGodWeaponStandard";
inline constexpr std::string_view OpActHappyShopCart = "OpActHappyShopCart";
inline constexpr std::string_view OpActJvBaoPen = "OpActJvBaoPen";
inline constexpr std::string_view OpActLegendryReputation = "OpActLegendryReputation";
inline constexpr std::string_view OpActLoginSendGift = "OpActLoginSendGift";
inline constexpr std::string_view OpActLuckTurn = "OpActLuckTurn";
inline constexpr std::string_view OpActMultiPayback = "OpActMultiPayback";
inline constexpr std::string_view OpActPindan = "OpActPindan";
inline constexpr std::string_view OpActPrayTree = "OpActPrayTree";
inline constexpr std::string_view OpActRotatePanelAward = "OpActRotatePanelAward";
inline constexpr std::string_view OpActSecretKey = "OpActSecretKey";
inline constexpr std::string_view OpActSpendScore = "OpActSpendScore";
inline constexpr std::string_view OpActSuperGroupPurchase = "OpActSuperGroupPurchase";
inline constexpr std::string_view OpActTenTimeGive = "OpActTenTimeGive";
inline constexpr std::string_view OpActTreasureBoss = "OpActTreasureBoss";
inline constexpr std::string_view OpActTreasureDrop = "OpActTreasureDrop";
inline constexpr std::string_view OpActWishWell = "OpActWishWell";
inline constexpr std::string_view OpActWorldCupBoss = "OpActWorldCupBoss";
inline constexpr std::string_view OpActYBWheel = "OpActYBWheel";
inline constexpr std::string_view OpenServerFreeGive = "OpenServerFreeGive";
inline constexpr std::string_view OpenServerSevenTarget = "OpenServerSevenTarget";
inline constexpr std::string_view OpenServiceChargeInvest = "OpenServiceChargeInvest";
inline constexpr std::string_view OptionalTurnTable = "OptionalTurnTable";
inline constexpr std::string_view PetGift9 = "PetGift9";
inline constexpr std::string_view PetGodWeapon = "PetGodWeapon";
inline constexpr std::string_view PetLvUp = "PetLvUp";
inline constexpr std::string_view PetSkin = "PetSkin";
inline constexpr std::string_view RoastPigInTomb = "RoastPigInTomb";
inline constexpr std::string_view SealBoss = "SealBoss";
inline constexpr std::string_view SpiritLvUp = "SpiritLvUp";
inline constexpr std::string_view SpriteBoss = "SpriteBoss";
inline constexpr std::string_view X = "X";
inline constexpr std::string_view XinQuTeHui = "XinQuTeHui";
inline constexpr std::string_view YuanShenTianFu = "YuanShenTianFu";
inline constexpr std::string_view ZongHengDaLu = "ZongHengDaLu";
inline constexpr std::string_view ZongHengDaLu_Mineral = "ZongHengDaLu_Mineral";

inline constexpr std::array kAll = {
    AchieveAchievement,
    AchieveMedal,
    AchieveVorlang,
    ActivitySoulExp,
    ActivitySports,
    AllServerBoss,
    ArenaCanFight,
    BackStageActAddupLogin,
    BackStageActBossTreasure,
    BackStageActChargeGiveGift,
    BackStageActConsumeGiveGift,
    BackStageActContiAddupCharge,
    BackStageActContinuousLogin,
    BackStageActConvertAward,
    BackStageActDailyCharge,
    BackStageActFestivalLogin,
    BackStageActHappyShopCart,
    BackStageActJvBaoPen,
    BackStageActLegendryReputation,
    BackStageActLimitGoods,
    BackStageActLoginSendGift,
    BackStageActLuckTurn,
    BackStageActNewChargeRank,
    BackStageActNewSpendRank,
    BackStageActPindan,
    BackStageActPrayTree2,
    BackStageActProsperyRedEnv,
    BackStageActRepeatCharge,
    BackStageActRotatePanelAward,
    BackStageActSecretKey,
    BackStageActSecretShop,
    BackStageActSpendScore,
    BackStageActSpendscoreExchPayback,
    BackStageActTenTimeGive,
    BackStageActTimeLimitOnceCharge,
    BackStageActWishWell,
    BackStageActWorldCupBoss,
    BackStageBuildRocket,
    BackStageCustomizedGift,
    BackStageFestivalLuckTurn,
    BackStageLaberShop,
    BackStageMoonExplore,
    BackStageRichMan,
    BackStageSpringExploreGive,
    BackStageSpringFireworkRed,
    BackStageWorshipTree,
    BossChallenge,
    BossPersonal,
    BossSeal,
    BossShouhun,
    ChargeEveryDay,
    CollectTask,
    CrossDragonHaul,
    CrossLandDailyRewd,
    CrossLeagueAward2,
    CrossServiceEscort,
    CrossViolentChallenge,
    DailyCompare,
    EliminateDemons,
    EqMoDian,
    EquipBoss,
    Exploit,
    ExploreTimeAward,
    FengShanWarfare,
    FreeFashion,
    FuncNoteTip,
    GemstoneUp,
    GuildBoss,
    GuildInfoWarn,
    GuildMember,
    GuildPractice,
    GuildRedEnvelope,
    InvestPlan,
    JuXinTai,
    KBRallLifeKillBoss,
    KBRdailyKillBoss,
    KBRdevilAltar,
    KunShouZhiDou,
    LevelRefineLevelUp,
    Mail,
    ManyPeoplePkView,
    MaterialFbCanEnter,
    MaterialFbRotate,
    MyDicPage3,
    NewChargeFirst,
    OneYuanGift,
    OpActAddupChargeAward,
    OpActAddupConsumeGift,
    OpActBossHunter,
    OpActBossTreasure,
    OpActChargeGiveGift,
    OpActConsumeGiveGift,
    OpActConvertAward,
    OpActDailyCharge,
    OpActDreamDragonBoss,
    OpActGodWeaponStandard,
    OpActHappyShopCart,
    OpActJvBaoPen,
    OpActLegendryReputation,
    OpActLoginSendGift,
    OpActLuckTurn,
    OpActMultiPayback,
    OpActPindan,
    OpActPrayTree,
    OpActRotatePanelAward,
    OpActSecretKey,
    OpActSpendScore,
    OpActSuperGroupPurchase,
    OpActTenTimeGive,
    OpActTreasureBoss,
    OpActTreasureDrop,
    OpActWishWell,
    OpActWorldCupBoss,
    OpActYBWheel,
    OpenServerFreeGive,
    OpenServerSevenTarget,
    OpenServiceChargeInvest,
    OptionalTurnTable,
    PetGift9,
    PetGodWeapon,
    PetLvUp,
    PetSkin,
    RoastPigInTomb,
    SealBoss,
    SpiritLvUp,
    SpriteBoss,
    X,
    XinQuTeHui,
    YuanShenTianFu,
    ZongHengDaLu,
    ZongHengDaLu_Mineral,
};

inline bool IsKnown(std::string_view name) {
  return std::find(kAll.begin(), kAll.end(), name) != kAll.end();
}
}  // namespace RemindName

// Groups of red dots (one HUD entry lights when any member counts).
namespace RemindGroupName {
inline constexpr std::string_view BaFuRoadView = "BaFuRoadView";
inline constexpr std::string_view BackStageActivity = "BackStageActivity";
inline constexpr std::string_view DailyCompare = "DailyCompare";
inline constexpr std::string_view DiamondsRecoveryView = "DiamondsRecoveryView";
inline constexpr std::string_view GuildWelfareView = "GuildWelfareView";
inline constexpr std::string_view HunJiEqView = "HunJiEqView";
inline constexpr std::string_view KillBossRecordView = "KillBossRecordView";
inline constexpr std::string_view MoHunMiBaoView = "MoHunMiBaoView";
inline constexpr std::string_view MyDic = "MyDic";
inline constexpr std::string_view OneYuanGiftView = "OneYuanGiftView";
inline constexpr std::string_view StarDrillInfo = "StarDrillInfo";
inline constexpr std::string_view VipView = "VipView";
inline constexpr std::string_view VorlanZhanLingView = "VorlanZhanLingView";

inline constexpr std::array kAll = {
    BaFuRoadView,
    BackStageActivity,
    DailyCompare,
    DiamondsRecoveryView,
    GuildWelfareView,
    HunJiEqView,
    KillBossRecordView,
    MoHunMiBaoView,
    MyDic,
    OneYuanGiftView,
    StarDrillInfo,
    VipView,
    VorlanZhanLingView,
};

inline bool IsKnown(std::string_view name) {
  return std::find(kAll.begin(), kAll.end(), name) != kAll.end();
}
}  // namespace RemindGroupName
