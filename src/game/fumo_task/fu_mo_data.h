#pragma once
// The bounty quest as the server tells it: the task of the last info, its star level and the
// day's turns, and the prices of the level band the role stands in (BookQuestConfig.Levels).
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/singleton_slot.h"

class SCFumoInfoBack;
class SCFumoStateBack;

// quest_state of SCFumoStateBack.
namespace FuMoTaskState {
inline constexpr int FreshStartSuccess = 0;
inline constexpr int FreshStartFailed = 1;
inline constexpr int Accept = 2;
inline constexpr int Complete = 3;
inline constexpr int Finish = 4;
}  // namespace FuMoTaskState

struct FuMoTaskRecord {
  int target_index = 0;
  int finish_count = 0;
  int finish_max_count = 0;
  int level = 0;
  std::int64_t exp = 0;
};

// A money type and an amount.
using FuMoPrice = std::pair<int, std::int64_t>;

class FuMoData : public Singleton<FuMoData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FuMoData] attempt to create singleton twice!";
  static constexpr int kMaxStar = 10;

  FuMoData();

  // The bounty quest's task id; nothing while GlobalConfig has none.
  static std::optional<int> BookQuestId();
  // The turn reward multiplier of a star level; 1 outside the table.
  static double GetFlushLevelExpRate(std::int64_t level);

  void ChangeBaseInfo(const SCFumoInfoBack& msg);
  void ChangeStateInfo(const SCFumoStateBack& msg);
  // The day's finished turns from a day count.
  void SetFumoTask(int day_count) { finish_count = day_count; }
  void SetFumoFinishMaxCount();

  // May be negative when the server's count passes the maximum.
  std::int64_t GetRemainTick() const { return std::int64_t{finish_max_count} - finish_count; }
  std::optional<FuMoPrice> GetUpLevelConsume() const;
  std::optional<FuMoPrice> GetLijiFinishConsume() const;
  std::optional<FuMoPrice> GetDoubleGetConsume() const;
  std::optional<FuMoPrice> GetThreeGetConsume() const;
  const FuMoTaskRecord* GetTaskInfo(int id) const;
  int GetRemind() const { return 0; }

  int task_id = -1;
  int prev_task_id = -1;
  int quest_state = -1;
  int target_index = 0;
  int finish_count = 0;
  int finish_max_count = 0;
  int level = 0;
  std::int64_t exp = 0;
  int max_def_count = 0;

 private:
  std::optional<FuMoPrice> Price(std::string_view type_field, std::string_view amount_field) const;

  std::map<int, FuMoTaskRecord> task_data_;
};
