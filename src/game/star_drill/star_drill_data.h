#pragma once
// The star drill's state as far as the HUD icon and the tutorial read it: the player's drill
// record (level, today's puts, whether it is drilling, its count-down and the diamonds it holds)
// and the drill table "StarDiamondConfig" (opening level, the achievement ranges it shows, the
// per-level put count and the smallest amount that may be taken).
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

namespace StarDrillEvent {
inline constexpr EventId<> StarDrillDataChange{"StarDrillDataChange"};
}  // namespace StarDrillEvent

struct StarDrillInfo {
  int level = 0;   // 0 before the drill has a level: read as level 1
  int putNum = 0;  // puts made today
  int type = 0;    // 0 idle, else drilling
  int time = 0;    // seconds until the next put
  int num = 0;     // diamonds stored
};

struct StarDiamondLevel {
  int dailyAddCount = 0;
  int canTakeMinDiamond = 0;
};

struct StarDiamondCfg {
  int OpenLevel = 0;
  // Achievement id ranges {first, last}, first <= last.
  std::vector<std::pair<int, int>> clientDailyShow;
  std::vector<std::pair<int, int>> clientShow;
  std::vector<StarDiamondLevel> level;  // level 1 first
};

class StarDrillData : public Singleton<StarDrillData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[StarDrillData]:Attempt to create singleton twice!";
  static constexpr std::string_view kTable = "StarDiamondConfig";
  // A range longer than this is refused when the table is read: the walk over it is per id.
  static constexpr int kMaxRange = 10000;

  // Nothing before the server's first record.
  const std::optional<StarDrillInfo>& GetStarDrillData() const { return info_; }
  // Stores the record (negative counts read as 0) and tells StarDrillDataChange.
  void SetStarDrillData(const StarDrillInfo& info);

  static const StarDiamondCfg& GetConfig();
  // The row of a drill level; nothing for a level the table does not hold.
  static const StarDiamondLevel* GetLevelCfg(int level);
  // The drill's level, 1 while it has none.
  int GetLevel() const;
  // The diamonds stored, 0 before the first record.
  int GetNum() const { return info_ ? info_->num : 0; }
  // Today's puts left: the level's daily count plus a positive VIP extra, less the puts made.
  int GetPutsLeft(int vip_extra) const;
  // The stored diamonds reach the smallest amount that may be taken at the drill's level.
  bool CanTakeDiamond() const;

 private:
  std::optional<StarDrillInfo> info_;
};
