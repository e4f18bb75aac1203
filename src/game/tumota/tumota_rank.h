#pragma once
// The rankings kept by ranking type: the rows of the last answer of each type and the own place.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/event_system.h"

namespace TumotaEvent {
// Both carry the ranking type of the answer.
inline constexpr EventId<int> RankDataChange{"TumotaRankDataChange"};
inline constexpr EventId<int> MyRankDataChange{"TumotaMyRankDataChange"};
}  // namespace TumotaEvent

struct TumotaRankRow {
  int rank = 0;
  std::string player_name;
  std::int64_t score = 0;
};

struct TumotaMyRank {
  int my_rank = 0;  // 0: not ranked
  std::int64_t my_score = 0;
};

class TumotaRankStore {
 public:
  void SetRankData(int rank_type, std::vector<TumotaRankRow> rows, TumotaMyRank mine);
  // The role's own entry alone (the answer to the own-entry request); the rows stay.
  void SetMyRankData(int rank_type, TumotaMyRank mine);
  // Empty before the type's first answer.
  const std::vector<TumotaRankRow>& GetRankDataByType(int rank_type) const;
  // {0, 0} before the type's first answer.
  TumotaMyRank GetMyRankDataByType(int rank_type) const;

 private:
  std::map<int, std::vector<TumotaRankRow>> rank_data_;
  std::map<int, TumotaMyRank> my_rank_data_;
};
