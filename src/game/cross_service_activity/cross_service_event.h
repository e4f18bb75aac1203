#pragma once
#include "runtime/event_system.h"

namespace CrossServiceEvent {
// The client went to or came back from a cross server.
inline constexpr EventId<> CrossServiceStateChange{"CrossServiceStateChange"};
// A cross-server activity changed its state.
inline constexpr EventId<> CrossServiceActivityStateChange{"CrossServiceActivityStateChange"};
// The escort carts, the boss temple or the map sponsorship changed (the small map's labels).
inline constexpr EventId<> CrossServiceEscortMapChange{"CrossServiceEscortMapChange"};
// The land war's small map told its open camp count.
inline constexpr EventId<> CrossServiceZongHengDaLuSmallMapCampNumChange{
    "CrossServiceZongHengDaLuSmallMapCampNumChange"};
// The cross-server escort's gift record arrived.
inline constexpr EventId<> CrossServiceEscortGiftStateChange{"CrossServiceEscortGiftStateChange"};
// The boss temple's record arrived.
inline constexpr EventId<> CrossServiceActivityDataBack{"CrossServiceActivityDataBack"};
// The cross tower's floor record, a floor ranking, or the floors' reward states arrived (the
// records stay in the hub's model).
inline constexpr EventId<> CrossPataNpcViewDataBack{"CrossPataNpcViewDataBack"};
inline constexpr EventId<> CrossPataRankViewDataBack{"CrossPataRankViewDataBack"};
inline constexpr EventId<> CrossPataRankViewGetStateBack{"CrossPataRankViewGetStateBack"};
// The land war's records: each fired after its message is stored.
inline constexpr EventId<> CrossServiceCongLinExChangeDataChange{"CrossServiceCongLinExChangeDataChange"};
inline constexpr EventId<> CrossServiceZongHengDaLuRankDataChange{"CrossServiceZongHengDaLuRankDataChange"};
inline constexpr EventId<> CrossServiceZongHengDaLuRankGiftDataChange{"CrossServiceZongHengDaLuRankGiftDataChange"};
inline constexpr EventId<> CrossServiceZongHengDaLuRoleDataChange{"CrossServiceZongHengDaLuRoleDataChange"};
inline constexpr EventId<> CrossServiceZongHengDaLuBaoXiangDataChange{"CrossServiceZongHengDaLuBaoXiangDataChange"};
inline constexpr EventId<> CrossServiceZongHengDaLuHpDataChange{"CrossServiceZongHengDaLuHpDataChange"};
inline constexpr EventId<> CrossServiceZongHengDaLuCampDataChange{"CrossServiceZongHengDaLuCampDataChange"};
inline constexpr EventId<> CrossServiceZongHengDaLuCampRankDataChange{"CrossServiceZongHengDaLuCampRankDataChange"};
inline constexpr EventId<> CrossServiceZongHengDaLuMyMineralDataBack{"CrossServiceZongHengDaLuMyMineralDataBack"};
inline constexpr EventId<> CrossServiceZongHengDaLuMineralState{"CrossServiceZongHengDaLuMineralState"};
// The endless train's activity state; its boss state with the drop and soul indexes.
inline constexpr EventId<int> EndlessTrainActStateChange{"EndlessTrainActStateChange"};
inline constexpr EventId<int, int, int> EndlessTrainBossStateChange{"EndlessTrainBossStateChange"};
// A walk to a land-war NPC was asked for.
inline constexpr EventId<> CrossServiceZongHengDaLuFindNpc{"CrossServiceZongHengDaLuFindNpc"};
// The beast battle's boss, rankings and standing.
inline constexpr EventId<> CrossServiceKunShouZhiDouBossDataChange{"CrossServiceKunShouZhiDouBossDataChange"};
inline constexpr EventId<> CrossServiceKunShouZhiDouRankDataChange{"CrossServiceKunShouZhiDouRankDataChange"};
inline constexpr EventId<> CrossServiceKunShouZhiDouRewardDataChange{"CrossServiceKunShouZhiDouRewardDataChange"};
// The daily bounty's tasks, rankings, standing and boss hit points.
inline constexpr EventId<> CrossServiceDailyRewdViewDataChange{"CrossServiceDailyRewdViewDataChange"};
inline constexpr EventId<> CrossServiceDailyRewdRankDataChange{"CrossServiceDailyRewdRankDataChange"};
inline constexpr EventId<> CrossServiceDailyRewdRewardDataChange{"CrossServiceDailyRewdRewardDataChange"};
inline constexpr EventId<> CrossServiceDailyRewdBossDataChange{"CrossServiceDailyRewdBossDataChange"};
// The cross 3v3's pushes (line-ups, left pane, mini-map, result, matching count) and the battle
// royale's enrolment and attempt records.
inline constexpr EventId<> CrossService3v3TeamDataChange{"CrossService3v3TeamDataChange"};
inline constexpr EventId<> CrossService3v3LeftDataChange{"CrossService3v3LeftDataChange"};
inline constexpr EventId<> CrossService3v3MapDataChange{"CrossService3v3MapDataChange"};
inline constexpr EventId<> CrossService3v3ResultDataChange{"CrossService3v3ResultDataChange"};
inline constexpr EventId<> CrossService3v3PiPetDataChange{"CrossService3v3PiPetDataChange"};
inline constexpr EventId<> CrossService3v3DataChange{"CrossService3v3DataChange"};
// The cross league's four answers.
inline constexpr EventId<> CrossServiceCrossLeagueMainInfoBack{"CrossServiceCrossLeagueMainInfoBack"};
inline constexpr EventId<> CrossServiceCrossLeagueRankBack{"CrossServiceCrossLeagueRankBack"};
inline constexpr EventId<> CrossServiceCrossLeagueAreaBack{"CrossServiceCrossLeagueAreaBack"};
inline constexpr EventId<> CrossServiceCrossLeagueMatchResultBack{"CrossServiceCrossLeagueMatchResultBack"};
// The violent challenge's rankings or standing arrived.
inline constexpr EventId<> CrossViolentChallengeDataChange{"CrossViolentChallengeDataChange"};
// The battle royale's records: counts, queue and countdown; the enrol states (with the server's
// remind state); the drop range; the match progress.
inline constexpr EventId<> ChiJiMainDataChange{"ChiJiMainDataChange"};
inline constexpr EventId<int> ChiJiEnrollStateChange{"ChiJiEnrollStateChange"};
inline constexpr EventId<> ChiJiDropRangeChange{"ChiJiDropRangeChange"};
inline constexpr EventId<> ChiJiTopStateChange{"ChiJiTopStateChange"};
// The secret land's floor panel arrived.
inline constexpr EventId<> CrossServiceBossMiJingLeftDataChange{"CrossServiceBossMiJingLeftDataChange"};
// The nation war's records: the info (also after a gift-state message), the two rankings and the
// tank record.
inline constexpr EventId<> FengShanWarfareDataChange{"FengShanWarfareDataChange"};
inline constexpr EventId<> FengShanWarfareCountryRankData{"FengShanWarfareCountryRankData"};
inline constexpr EventId<> FengShanWarfarePersonalRankData{"FengShanWarfarePersonalRankData"};
inline constexpr EventId<> FengShanWarfareTankData{"FengShanWarfareTankData"};
// The two-team melee's info and rank records.
inline constexpr EventId<> CrossServiceManyPeoplePkChange{"CrossServiceManyPeoplePkChange"};
inline constexpr EventId<> CrossServiceManyPeoplePkRankChange{"CrossServiceManyPeoplePkRankChange"};
}  // namespace CrossServiceEvent
