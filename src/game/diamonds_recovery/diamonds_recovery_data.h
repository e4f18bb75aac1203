#pragma once
// The diamond buy-back's model: the uses left of every listed entry (on the server and for the
// role) by use-count type and id, the log the server sends, and the buy-back sections read from
// YuanBaoRecycleConfig (each with the last open-server day of its period).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct UseTimeInfo {
  int dataNum = 0;
  int roleNum = 1;
  int serverNum = 0;
};

struct UseLogInfo {
  int itemId = 0;
  std::int64_t time = 0;
};

struct RecoverySuit {
  int suitId = 0;
  std::string suitName;
  std::vector<int> items;
};

struct RecoveryBoss {
  int bossId = 0;
  std::vector<AwardRecord> awards;
  bool isDelete = false;
  std::optional<std::string> sceneName;
};

// The buy-back sections of YuanBaoRecycleConfig as the pages read them.
struct YuanBaoRecycleCfg {
  // Last open-server day of each section's period; 0 when the section has none.
  int firstDropDay = 0, itemRecycleDay = 0, itemRecycle2Day = 0, suitRecycleDay = 0, firstKillDay = 0;
  std::vector<int> firstDropItems;
  std::map<int, std::vector<AwardRecord>> firstDropAwards;
  std::vector<RecoverySuit> suits;
  std::vector<RecoveryBoss> bosses;  // ascending monster id
};

namespace DiamondsRecoveryType {
inline constexpr int FirstDrop = 1;
inline constexpr int ItemList = 2;
inline constexpr int CircleList = 3;
inline constexpr int Suit = 4;
inline constexpr int FirstKill = 5;
}  // namespace DiamondsRecoveryType

class DiamondsRecoveryData : public Singleton<DiamondsRecoveryData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DiamondsRecoveryData]:Attempt to create singleton twice!";
  static constexpr std::string_view kConfigPath = "activity/YuanBaoRecycleConfig";
  static constexpr int kFirstType = 1;
  static constexpr int kLastType = 5;
  // Recycle types of CommonItemRecycleConfig the pages hand in through.
  static constexpr int kItemRecycleType = 9;
  static constexpr int kCircleRecycleType = 10;
  static constexpr int kSuitRecycleType = 11;

  // Merges the records of one type: the ids of the message replace theirs, the others stay.
  void SetServerUseTime(int type, const std::map<int, UseTimeInfo>& records);
  // Never empty: {id, 1, 0} when nothing is held.
  UseTimeInfo GetServerUseTime(int type, int id) const;
  // Each message's entries are appended to the log of its key pair, in message order.
  void SetServerUseLog(int type1, int type2, std::vector<UseLogInfo> entries);
  std::vector<UseLogInfo> GetServerUseLog(int type1, int type2) const;

  // On a merged server while the merge day is below 8, else while the open-server day is.
  static bool IsShowEntryIcon(int open_day, int merge_day);
  static std::optional<YuanBaoRecycleCfg> GetConfig();

 private:
  std::map<int, std::map<int, UseTimeInfo>> serverUseTime;
  std::map<std::pair<int, int>, std::vector<UseLogInfo>> serverUseLog;
};
