#pragma once
// Ids of the cross-server hub. The cross state ids number the server's activity state list;
// the ACTIVITY_DEFINE_CROSS_ ids are activity ids of CrossActivityGuideCfg (a test holds them to
// the shipped table).

namespace CrossStateId {
inline constexpr int KunShouZhiDou = 1;  // beast battle; also gates the cross escort's gifts
inline constexpr int League = 2;
inline constexpr int NationWar = 3;
inline constexpr int EndlessTrain = 4;
inline constexpr int Arena3v3 = 5;  // the 3v3 and the battle royale
inline constexpr int Unread6 = 6;   // sent by the server, read by nobody
inline constexpr int BossMiJing = 7;
inline constexpr int DailyReward = 8;
inline constexpr int ViolentChallenge = 9;
}  // namespace CrossStateId

inline constexpr int ACTIVITY_DEFINE_CROSS_KUNSHOU = 201;
inline constexpr int ACTIVITY_DEFINE_CROSS_MIJING = 202;
inline constexpr int ACTIVITY_DEFINE_CROSS_WUJIN = 203;
inline constexpr int ACTIVITY_DEFINE_CROSS_BAOSHIMOKU = 204;
inline constexpr int ACTIVITY_DEFINE_CROSS_LIANSAI = 205;
inline constexpr int ACTIVITY_DEFINE_CROSS_3V3 = 206;
inline constexpr int ACTIVITY_DEFINE_CROSS_CHIJI = 207;
inline constexpr int ACTIVITY_DEFINE_CROSS_KUANGBAOLEITAI = 208;
inline constexpr int ACTIVITY_DEFINE_CROSS_MAGICTOWER = 209;
