#pragma once
// The mount dungeon's floors: best stars per floor as the server pushes them, the floor table
// and the day's entry counts with their price.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/server_tables.h"
#include "game/common/common_struct.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

namespace MountFbEventType {
inline constexpr EventId<> MOUNT_FB_DATA_CHANGE{"MOUNT_FB_DATA_CHANGE"};
}  // namespace MountFbEventType

struct RideFloorRow {
  std::string fubenName;
  int showMountFashionId = 0;
  std::vector<std::vector<AwardRecord>> starAwards;   // by star count 1 to 3
  std::vector<std::vector<AwardRecord>> sweepAwards;  // normal, double
  std::vector<int> sweepPrices;                       // normal, double
  std::vector<int> star;                              // time limit, two-star time, three-star time
  int doublePrice = 0;
};

struct RideFubenTable {
  std::vector<RideFloorRow> fubens;
  std::vector<int> dailyBuyTimesFee;
  int teleToBossFee = 0;
};

// The day's entries: free ones left, and the price of the next bought one when it would be bought.
struct MountEntryCounts {
  int free = 0;
  int free_max = 0;
  bool buy = false;          // no free entry is left and one can be bought: the entry is paid
  std::optional<int> price;  // the paid entry's price; nothing when the table has no row
};

class MountFubenData : public Singleton<MountFubenData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MountFubenData]:Attempt to create singleton twice!";

  void SetMountFubenData(std::vector<int> stars) { mount_fuben_data_ = std::move(stars); }
  const std::vector<int>& GetMountFubenData() const { return mount_fuben_data_; }
  // Stars of floor i (from 1); 0 when missing.
  int GetStar(int floor) const;
  bool IsFloorOpen(int floor) const { return floor == 1 || GetStar(floor - 1) >= 1; }

  // The current run's boss has appeared; kept so a pane that loads after the notice still shows it.
  void SetBossAppeared(bool appeared) { boss_appeared_ = appeared; }
  bool IsBossAppeared() const { return boss_appeared_; }

  static const RideFubenTable& GetMountFubenCfg();
  static const RideFloorRow* GetFloor(int floor);
  // From the boss model's counters 31 and 32.
  static MountEntryCounts GetEntryCounts();

 private:
  std::vector<int> mount_fuben_data_;
  bool boss_appeared_ = false;
};
