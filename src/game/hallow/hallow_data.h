#pragma once
// The hallows: the rows of HallowsConfig with the server's state of each, the claims of the
// first hallow's timed reward and the wait until the next claim.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/common_data_manager.h"
#include "runtime/singleton_slot.h"

struct HallowCond {
  std::optional<int> needVip;
  std::optional<int> loginDay;
  std::optional<std::int64_t> needGold;
};

struct HallowRow {
  int id = 0;  // picture number
  std::string name;
  std::string desc;
  std::vector<HallowCond> conds;
  int totalCount = 0;
  int state = 0;  // 1 activated
};

class HallowData : public Singleton<HallowData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HallowData] Attemp to create a singleton twice !";
  static constexpr std::string_view kAttrTable = "attr/HallowsAttrsConfig";
  static constexpr int kShownTypes[] = {5, 9, 11, 13, 15};

  HallowData();

  // (index from 1, state); an index the list lacks is ignored.
  void SetHallowsState(const std::vector<std::pair<int, int>>& states);
  void SetGotCount(int n) { got_count = n; }
  void SetRemainingTime(std::int64_t seconds) { remaining_time = seconds < 0 ? 0 : seconds; }
  int GetGotCount() const { return got_count; }
  std::int64_t GetRemainingTime() const { return remaining_time; }
  const std::vector<HallowRow>& GetHallowsList() const { return hallows_list; }
  const HallowRow* GetHallow(int index) const;
  int GetTotalCount() const { return hallows_list.empty() ? 0 : hallows_list.front().totalCount; }
  std::vector<CfgAttr> GetHallowAttrCfg(int index) const;

  // No condition at all, or at least one kind that holds (a later record of a kind wins).
  static bool IsCondMet(const HallowRow& row);
  static bool CanActivate(const HallowRow& row) { return row.state == 0 && IsCondMet(row); }
  // Whether any kind is present and none holds.
  static bool IsCondFailed(const HallowRow& row) { return !row.conds.empty() && !IsCondMet(row); }
  static std::optional<std::int64_t> GoldAsked(const HallowRow& row);

 private:
  std::vector<HallowRow> hallows_list;
  int got_count = 0;
  std::int64_t remaining_time = 0;
};
