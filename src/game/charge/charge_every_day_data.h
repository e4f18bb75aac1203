#pragma once
// The daily limited charge: the progress record the server pushes, the target buttons built
// once from the table, the entry predicate and the red dot. The record is empty before its
// message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct ChargeEveryDayRecord {
  int day = 0;
  int goldNum = 0;
  int index = 0;  // the current target, from 1
  int state = 0;  // 2: taken
};

// One target button: its text, its number and its amount in diamonds.
struct ChargeEveryDayBtn {
  std::string name;
  int idx = 0;
  std::int64_t num = 0;
};

class ChargeEveryDayData : public Singleton<ChargeEveryDayData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeEveryDayData]:Attempt to create singleton twice!";
  static constexpr std::string_view kTable = "OpenServerDailyRechargeCfg";
  static constexpr int kGroupSize = 3;
  static constexpr int kTaken = 2;

  // Builds the target buttons from the table as it is now.
  ChargeEveryDayData();

  void UpdataChargeData(const ChargeEveryDayRecord& record) { record_ = record; }
  void SetChargeData(const ChargeEveryDayRecord& record) { record_ = record; }
  const std::optional<ChargeEveryDayRecord>& GetChargeData() const { return record_; }

  // The buttons of group g (targets 3g-2 .. 3g); the last group for a group that does not exist.
  std::vector<ChargeEveryDayBtn> GetEveryDayChargeBtnsData(int group) const;
  // The group that holds a target.
  static int GroupOf(int target) { return target < 1 ? 1 : (target - 1) / kGroupSize + 1; }
  int TargetCount() const { return static_cast<int>(btn_data_list_.size()); }

  bool GetChargeEveryDayIconOpen() const;
  int GetRemindNum() const;

  // The table's target k in diamonds, nothing outside the list.
  static std::optional<std::int64_t> Gold(int target);
  // The value of target k's gift, nothing outside the list.
  static std::optional<std::int64_t> GiftValue(int target);
  // The last day of the last reward tier, nothing without tiers.
  static std::optional<int> LastDay();
  // The awards of target k in the reward tier of `day` (the first tier whose range holds it,
  // else the last tier).
  static std::vector<AwardRecord> Awards(int day, int target);
  // The notice of a target amount while the open-server day lies in its range.
  static std::optional<std::string> Notice(std::int64_t num, int open_day);

 private:
  // Conditions 2-5 of the entry: a current target within the list, within the days, not taken.
  bool RecordOpen() const;

  std::optional<ChargeEveryDayRecord> record_;
  std::vector<ChargeEveryDayBtn> btn_data_list_;
};
