#pragma once
// Window names. Tables cite windows by these names as text, so each constant's value is its
// own name. Features add the names of their windows here.
#include <algorithm>
#include <array>
#include <string_view>

namespace ViewName {
inline constexpr std::string_view Achieve{"Achieve"};
inline constexpr std::string_view ActOpenRemind{"ActOpenRemind"};
inline constexpr std::string_view Activity{"Activity"};
inline constexpr std::string_view ActivityCalendar{"ActivityCalendar"};
inline constexpr std::string_view ActivityGuild{"ActivityGuild"};
inline constexpr std::string_view AgeView{"AgeView"};
inline constexpr std::string_view ArenaFightSceneView{"ArenaFightSceneView"};
inline constexpr std::string_view ArenaFindMatch{"ArenaFindMatch"};
inline constexpr std::string_view ArenaStepRewardTip{"ArenaStepRewardTip"};
inline constexpr std::string_view ArenaWinResult{"ArenaWinResult"};
inline constexpr std::string_view ArtifaceUpSuccess{"ArtifaceUpSuccess"};
inline constexpr std::string_view Artifact{"Artifact"};
inline constexpr std::string_view Atlas{"Atlas"};
inline constexpr std::string_view BaFuRoadView{"BaFuRoadView"};
inline constexpr std::string_view BackStageActivity{"BackStageActivity"};
inline constexpr std::string_view BackStageFestivalActivityView{"BackStageFestivalActivityView"};
inline constexpr std::string_view BackStageWishExplore{"BackStageWishExplore"};
inline constexpr std::string_view BackStageWorshipTree{"BackStageWorshipTree"};
inline constexpr std::string_view Bag{"Bag"};
inline constexpr std::string_view Boss{"Boss"};
inline constexpr std::string_view BossBattleInjureRank{"BossBattleInjureRank"};
inline constexpr std::string_view BossEntrance{"BossEntrance"};
inline constexpr std::string_view BossShenMoDian{"BossShenMoDian"};
inline constexpr std::string_view BossShouHunView{"BossShouHunView"};
inline constexpr std::string_view BossTemple{"BossTemple"};
inline constexpr std::string_view BountyTaskView{"BountyTaskView"};
inline constexpr std::string_view Browse{"Browse"};
inline constexpr std::string_view ChangeNameWnd{"ChangeNameWnd"};
inline constexpr std::string_view ChargeAwardView{"ChargeAwardView"};
inline constexpr std::string_view ChargeEveryDay{"ChargeEveryDay"};
inline constexpr std::string_view ChargeFirst{"ChargeFirst"};
inline constexpr std::string_view ChargePlatForm{"ChargePlatForm"};
inline constexpr std::string_view Chat{"Chat"};
inline constexpr std::string_view ChatTrupet{"ChatTrupet"};
inline constexpr std::string_view ChiJiView{"ChiJiView"};
inline constexpr std::string_view CollectTaskView{"CollectTaskView"};
inline constexpr std::string_view CombineServerActivity{"CombineServerActivity"};
inline constexpr std::string_view CombineServerChargePopView{"CombineServerChargePopView"};
inline constexpr std::string_view CombineServerSprintView{"CombineServerSprintView"};
inline constexpr std::string_view CompleteBag{"CompleteBag"};
inline constexpr std::string_view Compose{"Compose"};
inline constexpr std::string_view ComposeBroswer{"ComposeBroswer"};
inline constexpr std::string_view ComposeSkillTip{"ComposeSkillTip"};
inline constexpr std::string_view Consign{"Consign"};
inline constexpr std::string_view CrossActivityView{"CrossActivityView"};
inline constexpr std::string_view CrossBossMiJingView{"CrossBossMiJingView"};
inline constexpr std::string_view CrossBossTempleView{"CrossBossTempleView"};
inline constexpr std::string_view CrossChanJinGeView{"CrossChanJinGeView"};
inline constexpr std::string_view CrossChiJiEquipView{"CrossChiJiEquipView"};
inline constexpr std::string_view CrossChiJiResultView{"CrossChiJiResultView"};
inline constexpr std::string_view CrossHuanMieMoGongView{"CrossHuanMieMoGongView"};
inline constexpr std::string_view CrossLeagueMatchListView{"CrossLeagueMatchListView"};
inline constexpr std::string_view CrossLeagueView{"CrossLeagueView"};
inline constexpr std::string_view CrossPatrolBossView{"CrossPatrolBossView"};
inline constexpr std::string_view CrossServerDailyRewdView{"CrossServerDailyRewdView"};
inline constexpr std::string_view CrossService3v3View{"CrossService3v3View"};
inline constexpr std::string_view CrossServiceEscortJiFenRankView{"CrossServiceEscortJiFenRankView"};
inline constexpr std::string_view CrossServiceEscortJiFenView{"CrossServiceEscortJiFenView"};
inline constexpr std::string_view CrossServiceEscortView{"CrossServiceEscortView"};
inline constexpr std::string_view CrossServiceZongHengDaLuActivityView{"CrossServiceZongHengDaLuActivityView"};
inline constexpr std::string_view CrossServiceZongHengDaLuAwardsView{"CrossServiceZongHengDaLuAwardsView"};
inline constexpr std::string_view CrossServiceZongHengDaLuBossView{"CrossServiceZongHengDaLuBossView"};
inline constexpr std::string_view CrossServiceZongHengDaLuHelpView{"CrossServiceZongHengDaLuHelpView"};
inline constexpr std::string_view CrossServiceZongHengDaLuRankView{"CrossServiceZongHengDaLuRankView"};
inline constexpr std::string_view CrossViolentChallengeView{"CrossViolentChallengeView"};
inline constexpr std::string_view CrossZongHengDaLuGongChenLeftView{"CrossZongHengDaLuGongChenLeftView"};
inline constexpr std::string_view CustomizedGiftOperView{"CustomizedGiftOperView"};
inline constexpr std::string_view DailyCompareView{"DailyCompareView"};
inline constexpr std::string_view DailyLimitedActivity{"DailyLimitedActivity"};
inline constexpr std::string_view DiamondsRecoveryView{"DiamondsRecoveryView"};
inline constexpr std::string_view DoubleKnifeAdvertsView{"DoubleKnifeAdvertsView"};
inline constexpr std::string_view DragonHaulNpcView{"DragonHaulNpcView"};
inline constexpr std::string_view DrgonHaulRankView{"DrgonHaulRankView"};
inline constexpr std::string_view EndlessTrainCdTipView{"EndlessTrainCdTipView"};
inline constexpr std::string_view EqCompose{"EqCompose"};
inline constexpr std::string_view EquipGodView{"EquipGodView"};
inline constexpr std::string_view Equipment{"Equipment"};
inline constexpr std::string_view Escort{"Escort"};
inline constexpr std::string_view Exchange{"Exchange"};
inline constexpr std::string_view ExitGuild{"ExitGuild"};
inline constexpr std::string_view Exploit{"Exploit"};
inline constexpr std::string_view Explore{"Explore"};
inline constexpr std::string_view Fcm{"Fcm"};
inline constexpr std::string_view FirstChargeAdverts{"FirstChargeAdverts"};
inline constexpr std::string_view FirstChargePayback{"FirstChargePayback"};
inline constexpr std::string_view FirstChargePayback2{"FirstChargePayback2"};
inline constexpr std::string_view FlushView{"FlushView"};
inline constexpr std::string_view FreeFashionView{"FreeFashionView"};
inline constexpr std::string_view FriendPinDan{"FriendPinDan"};
inline constexpr std::string_view FriendPinDan2{"FriendPinDan2"};
inline constexpr std::string_view FubenAwardsResult1{"FubenAwardsResult1"};
inline constexpr std::string_view FubenAwardsResult2{"FubenAwardsResult2"};
inline constexpr std::string_view FubenMaskFaceView{"FubenMaskFaceView"};
inline constexpr std::string_view FubenSlayDragonView{"FubenSlayDragonView"};
inline constexpr std::string_view FumoTask{"FumoTask"};
inline constexpr std::string_view FumoTips{"FumoTips"};
inline constexpr std::string_view FuncNoteTip{"FuncNoteTip"};
inline constexpr std::string_view GiftBagAdverts{"GiftBagAdverts"};
inline constexpr std::string_view GodGiftBrowseView{"GodGiftBrowseView"};
inline constexpr std::string_view GodGiftView{"GodGiftView"};
inline constexpr std::string_view GoddessBlessingView{"GoddessBlessingView"};
inline constexpr std::string_view GodplateSuitView{"GodplateSuitView"};
inline constexpr std::string_view GongGao{"GongGao"};
inline constexpr std::string_view GradeTestFightView{"GradeTestFightView"};
inline constexpr std::string_view GuideBoss{"GuideBoss"};
inline constexpr std::string_view Guild{"Guild"};
inline constexpr std::string_view GuildApply{"GuildApply"};
inline constexpr std::string_view GuildBossHitRewardView{"GuildBossHitRewardView"};
inline constexpr std::string_view GuildBossRanking{"GuildBossRanking"};
inline constexpr std::string_view GuildBossRefreshTipsView{"GuildBossRefreshTipsView"};
inline constexpr std::string_view GuildChangeName{"GuildChangeName"};
inline constexpr std::string_view GuildContributionRewardView{"GuildContributionRewardView"};
inline constexpr std::string_view GuildCreate{"GuildCreate"};
inline constexpr std::string_view GuildRedEnVelope{"GuildRedEnVelope"};
inline constexpr std::string_view GuildWelfareView{"GuildWelfareView"};
inline constexpr std::string_view Hallow{"Hallow"};
inline constexpr std::string_view HappyShopCart{"HappyShopCart"};
inline constexpr std::string_view HappyShopCart2{"HappyShopCart2"};
inline constexpr std::string_view Help{"Help"};
inline constexpr std::string_view Honor{"Honor"};
inline constexpr std::string_view HuanMieMoGongView{"HuanMieMoGongView"};
inline constexpr std::string_view HunJiEqView{"HunJiEqView"};
inline constexpr std::string_view HunJiProtectView{"HunJiProtectView"};
inline constexpr std::string_view InvestPlan{"InvestPlan"};
inline constexpr std::string_view KeyEquip{"KeyEquip"};
inline constexpr std::string_view KeyItem{"KeyItem"};
inline constexpr std::string_view KillBossRecordAdvertsView{"KillBossRecordAdvertsView"};
inline constexpr std::string_view KillBossRecordView{"KillBossRecordView"};
inline constexpr std::string_view KillDragonInspireView{"KillDragonInspireView"};
inline constexpr std::string_view KunShouZhiDouRankView{"KunShouZhiDouRankView"};
inline constexpr std::string_view KunShouZhiDouView{"KunShouZhiDouView"};
inline constexpr std::string_view LaberActiveRewardTip{"LaberActiveRewardTip"};
inline constexpr std::string_view LaberFestivalView{"LaberFestivalView"};
inline constexpr std::string_view LevelRedBagView{"LevelRedBagView"};
inline constexpr std::string_view LevelRefineView{"LevelRefineView"};
inline constexpr std::string_view LimitGiftBagView{"LimitGiftBagView"};
inline constexpr std::string_view MainUi{"MainUi"};
inline constexpr std::string_view ManyPeoplePkRankView{"ManyPeoplePkRankView"};
inline constexpr std::string_view Map{"Map"};
inline constexpr std::string_view MaterialFbList{"MaterialFbList"};
inline constexpr std::string_view MaterialRotate{"MaterialRotate"};
inline constexpr std::string_view MineSoldierShop{"MineSoldierShop"};
inline constexpr std::string_view MoHunMiBaoView{"MoHunMiBaoView"};
inline constexpr std::string_view MountFubenResultView{"MountFubenResultView"};
inline constexpr std::string_view MountFubenView{"MountFubenView"};
inline constexpr std::string_view MyDicView{"MyDicView"};
inline constexpr std::string_view NationalDayActs{"NationalDayActs"};
inline constexpr std::string_view NavFuncView{"NavFuncView"};
inline constexpr std::string_view NewChargeFirstView{"NewChargeFirstView"};
inline constexpr std::string_view Notice{"Notice"};
inline constexpr std::string_view NpcDialog{"NpcDialog"};
inline constexpr std::string_view OfflineGuaJi{"OfflineGuaJi"};
inline constexpr std::string_view OldUserActiveView{"OldUserActiveView"};
inline constexpr std::string_view OldUserBackView{"OldUserBackView"};
inline constexpr std::string_view OneYuanGiftView{"OneYuanGiftView"};
inline constexpr std::string_view OpenSerDailyAthleticRank{"OpenSerDailyAthleticRank"};
inline constexpr std::string_view OpenServerFreeGiveView{"OpenServerFreeGiveView"};
inline constexpr std::string_view OpenServerSevenTargetView{"OpenServerSevenTargetView"};
inline constexpr std::string_view OpenServiceAcitivity{"OpenServiceAcitivity"};
inline constexpr std::string_view OpenServiceAcitivityBossRankingBuffTips{"OpenServiceAcitivityBossRankingBuffTips"};
inline constexpr std::string_view OpenServiceChargeInvestAwardTips{"OpenServiceChargeInvestAwardTips"};
inline constexpr std::string_view OperateActivity{"OperateActivity"};
inline constexpr std::string_view OperateAwardPreview{"OperateAwardPreview"};
inline constexpr std::string_view OptionalTurntableView{"OptionalTurntableView"};
inline constexpr std::string_view Pet{"Pet"};
inline constexpr std::string_view PetGiftBag{"PetGiftBag"};
inline constexpr std::string_view PetPrettyGift{"PetPrettyGift"};
inline constexpr std::string_view PetZuLin{"PetZuLin"};
inline constexpr std::string_view PrivilegeView{"PrivilegeView"};
inline constexpr std::string_view PromptGiftBagView{"PromptGiftBagView"};
inline constexpr std::string_view QuenchElementView{"QuenchElementView"};
inline constexpr std::string_view QuickBuy{"QuickBuy"};
inline constexpr std::string_view QuickBuyAcientShop{"QuickBuyAcientShop"};
inline constexpr std::string_view QuickBuyCombine{"QuickBuyCombine"};
inline constexpr std::string_view QuickBuyCombineSprint{"QuickBuyCombineSprint"};
inline constexpr std::string_view QuickBuyRichMan{"QuickBuyRichMan"};
inline constexpr std::string_view QuickBuyRocketMaterial{"QuickBuyRocketMaterial"};
inline constexpr std::string_view QuickBuyTwo{"QuickBuyTwo"};
inline constexpr std::string_view QuickExchange2{"QuickExchange2"};
inline constexpr std::string_view RankingList{"RankingList"};
inline constexpr std::string_view RechargeRebateView{"RechargeRebateView"};
inline constexpr std::string_view Recycle{"Recycle"};
inline constexpr std::string_view RecycleTaskTargetView{"RecycleTaskTargetView"};
inline constexpr std::string_view RewardGet{"RewardGet"};
inline constexpr std::string_view Role{"Role"};
inline constexpr std::string_view RuneView{"RuneView"};
inline constexpr std::string_view SelectComposeEqView{"SelectComposeEqView"};
inline constexpr std::string_view SelectGoldenAntitheticGiftView{"SelectGoldenAntitheticGiftView"};
inline constexpr std::string_view SevenDayActView{"SevenDayActView"};
inline constexpr std::string_view Shop{"Shop"};
inline constexpr std::string_view ShortageItem{"ShortageItem"};
inline constexpr std::string_view SimpleBrowse{"SimpleBrowse"};
inline constexpr std::string_view Skill{"Skill"};
inline constexpr std::string_view SmszView{"SmszView"};
inline constexpr std::string_view Society{"Society"};
inline constexpr std::string_view SpaceLandView{"SpaceLandView"};
inline constexpr std::string_view SpendscoreExchCheck{"SpendscoreExchCheck"};
inline constexpr std::string_view SpendscoreExchCheck2{"SpendscoreExchCheck2"};
inline constexpr std::string_view SpiritTyStart{"SpiritTyStart"};
inline constexpr std::string_view SpringFestival{"SpringFestival"};
inline constexpr std::string_view SpringFireworkRedEnvelopRob{"SpringFireworkRedEnvelopRob"};
inline constexpr std::string_view SpringSendFireworkRedEnvelop{"SpringSendFireworkRedEnvelop"};
inline constexpr std::string_view StarDrillView{"StarDrillView"};
inline constexpr std::string_view StartPalaceReward{"StartPalaceReward"};
inline constexpr std::string_view SuitTip{"SuitTip"};
inline constexpr std::string_view SuperMemberView{"SuperMemberView"};
inline constexpr std::string_view SweepSuccShow{"SweepSuccShow"};
inline constexpr std::string_view SwordSystemView{"SwordSystemView"};
inline constexpr std::string_view Team{"Team"};
inline constexpr std::string_view TenYuanGiftView{"TenYuanGiftView"};
inline constexpr std::string_view TimeLimitTaskView{"TimeLimitTaskView"};
inline constexpr std::string_view TumotaAndKillBoss{"TumotaAndKillBoss"};
inline constexpr std::string_view TumotaView{"TumotaView"};
inline constexpr std::string_view UnlimitPrivcardView{"UnlimitPrivcardView"};
inline constexpr std::string_view UpLvGuideWayView{"UpLvGuideWayView"};
inline constexpr std::string_view Vip{"Vip"};
inline constexpr std::string_view VorlanZhanLingView{"VorlanZhanLingView"};
inline constexpr std::string_view WangChengZhengBa{"WangChengZhengBa"};
inline constexpr std::string_view Wardrobe{"Wardrobe"};
inline constexpr std::string_view WeekendsActivity{"WeekendsActivity"};
inline constexpr std::string_view Welfare{"Welfare"};
inline constexpr std::string_view WelfareAndDic{"WelfareAndDic"};
inline constexpr std::string_view Welkin{"Welkin"};
inline constexpr std::string_view WorldBoss{"WorldBoss"};
inline constexpr std::string_view WorldBossKillHistory{"WorldBossKillHistory"};
inline constexpr std::string_view XinQuTeHuiTrackBossView{"XinQuTeHuiTrackBossView"};
inline constexpr std::string_view XinQuTeHuiView{"XinQuTeHuiView"};
inline constexpr std::string_view YuanShenView{"YuanShenView"};
inline constexpr std::string_view ZhongHengDaLuBossRefreshTipsView{"ZhongHengDaLuBossRefreshTipsView"};
inline constexpr std::string_view ZhongHengDaLuNpcUploadView{"ZhongHengDaLuNpcUploadView"};
inline constexpr std::string_view ZhuMoBoss{"ZhuMoBoss"};

inline constexpr std::array kAll{
    Achieve,
    ActOpenRemind,
    Activity,
    ActivityCalendar,
    ActivityGuild,
    AgeView,
    ArenaFightSceneView,
    ArenaFindMatch,
    ArenaStepRewardTip,
    ArenaWinResult,
    ArtifaceUpSuccess,
    Artifact,
    Atlas,
    BaFuRoadView,
    BackStageActivity,
    BackStageFestivalActivityView,
    BackStageWishExplore,
    BackStageWorshipTree,
    Bag,
    Boss,
    BossBattleInjureRank,
    BossEntrance,
    BossShenMoDian,
    BossShouHunView,
    BossTemple,
    BountyTaskView,
    Browse,
    ChangeNameWnd,
    ChargeAwardView,
    ChargeEveryDay,
    ChargeFirst,
    ChargePlatForm,
    Chat,
    ChatTrupet,
    ChiJiView,
    CollectTaskView,
    CombineServerActivity,
    CombineServerChargePopView,
    CombineServerSprintView,
    CompleteBag,
    Compose,
    ComposeBroswer,
    ComposeSkillTip,
    Consign,
    CrossActivityView,
    CrossBossMiJingView,
    CrossBossTempleView,
    CrossChanJinGeView,
    CrossChiJiEquipView,
    CrossChiJiResultView,
    CrossHuanMieMoGongView,
    CrossLeagueMatchListView,
    CrossLeagueView,
    CrossPatrolBossView,
    CrossServerDailyRewdView,
    CrossService3v3View,
    CrossServiceEscortJiFenRankView,
    CrossServiceEscortJiFenView,
    CrossServiceEscortView,
    CrossServiceZongHengDaLuActivityView,
    CrossServiceZongHengDaLuAwardsView,
    CrossServiceZongHengDaLuBossView,
    CrossServiceZongHengDaLuHelpView,
    CrossServiceZongHengDaLuRankView,
    CrossViolentChallengeView,
    CrossZongHengDaLuGongChenLeftView,
    CustomizedGiftOperView,
    DailyCompareView,
    DailyLimitedActivity,
    DiamondsRecoveryView,
    DoubleKnifeAdvertsView,
    DragonHaulNpcView,
    DrgonHaulRankView,
    EndlessTrainCdTipView,
    EqCompose,
    EquipGodView,
    Equipment,
    Escort,
    Exchange,
    ExitGuild,
    Exploit,
    Explore,
    Fcm,
    FirstChargeAdverts,
    FirstChargePayback,
    FirstChargePayback2,
    FlushView,
    FreeFashionView,
    FriendPinDan,
    FriendPinDan2,
    FubenAwardsResult1,
    FubenAwardsResult2,
    FubenMaskFaceView,
    FubenSlayDragonView,
    FumoTask,
    FumoTips,
    FuncNoteTip,
    GiftBagAdverts,
    GodGiftBrowseView,
    GodGiftView,
    GoddessBlessingView,
    GodplateSuitView,
    GongGao,
    GradeTestFightView,
    GuideBoss,
    Guild,
    GuildApply,
    GuildBossHitRewardView,
    GuildBossRanking,
    GuildBossRefreshTipsView,
    GuildChangeName,
    GuildContributionRewardView,
    GuildCreate,
    GuildRedEnVelope,
    GuildWelfareView,
    Hallow,
    HappyShopCart,
    HappyShopCart2,
    Help,
    Honor,
    HuanMieMoGongView,
    HunJiEqView,
    HunJiProtectView,
    InvestPlan,
    KeyEquip,
    KeyItem,
    KillBossRecordAdvertsView,
    KillBossRecordView,
    KillDragonInspireView,
    KunShouZhiDouRankView,
    KunShouZhiDouView,
    LaberActiveRewardTip,
    LaberFestivalView,
    LevelRedBagView,
    LevelRefineView,
    LimitGiftBagView,
    MainUi,
    ManyPeoplePkRankView,
    Map,
    MaterialFbList,
    MaterialRotate,
    MineSoldierShop,
    MoHunMiBaoView,
    MountFubenResultView,
    MountFubenView,
    MyDicView,
    NationalDayActs,
    NavFuncView,
    NewChargeFirstView,
    Notice,
    NpcDialog,
    OfflineGuaJi,
    OldUserActiveView,
    OldUserBackView,
    OneYuanGiftView,
    OpenSerDailyAthleticRank,
    OpenServerFreeGiveView,
    OpenServerSevenTargetView,
    OpenServiceAcitivity,
    OpenServiceAcitivityBossRankingBuffTips,
    OpenServiceChargeInvestAwardTips,
    OperateActivity,
    OperateAwardPreview,
    OptionalTurntableView,
    Pet,
    PetGiftBag,
    PetPrettyGift,
    PetZuLin,
    PrivilegeView,
    PromptGiftBagView,
    QuenchElementView,
    QuickBuy,
    QuickBuyAcientShop,
    QuickBuyCombine,
    QuickBuyCombineSprint,
    QuickBuyRichMan,
    QuickBuyRocketMaterial,
    QuickBuyTwo,
    QuickExchange2,
    RankingList,
    RechargeRebateView,
    Recycle,
    RecycleTaskTargetView,
    RewardGet,
    Role,
    RuneView,
    SelectComposeEqView,
    SelectGoldenAntitheticGiftView,
    SevenDayActView,
    Shop,
    ShortageItem,
    SimpleBrowse,
    Skill,
    SmszView,
    Society,
    SpaceLandView,
    SpendscoreExchCheck,
    SpendscoreExchCheck2,
    SpiritTyStart,
    SpringFestival,
    SpringFireworkRedEnvelopRob,
    SpringSendFireworkRedEnvelop,
    StarDrillView,
    StartPalaceReward,
    SuitTip,
    SuperMemberView,
    SweepSuccShow,
    SwordSystemView,
    Team,
    TenYuanGiftView,
    TimeLimitTaskView,
    TumotaAndKillBoss,
    TumotaView,
    UnlimitPrivcardView,
    UpLvGuideWayView,
    Vip,
    VorlanZhanLingView,
    WangChengZhengBa,
    Wardrobe,
    WeekendsActivity,
    Welfare,
    WelfareAndDic,
    Welkin,
    WorldBoss,
    WorldBossKillHistory,
    XinQuTeHuiTrackBossView,
    XinQuTeHuiView,
    YuanShenView,
    ZhongHengDaLuBossRefreshTipsView,
    ZhongHengDaLuNpcUploadView,
    ZhuMoBoss,
};

// Whether a text names a window.
constexpr bool IsKnown(std::string_view name) {
  return std::find(kAll.begin(), kAll.end(), name) != kAll.end();
}
}  // namespace ViewName
