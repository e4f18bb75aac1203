#pragma once
// The role's own ranking from the last answer.
#include <optional>
#include <string_view>

#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

namespace RANKING_TYPE {
inline constexpr int RANKING_TYPE_WARRIOR_LV = 1;
}  // namespace RANKING_TYPE

namespace RankingListType {
// The ranking type whose own place arrived.
inline constexpr EventId<int> MY_RANK_DATA_BACK{"RankingListType.MY_RANK_DATA_BACK"};
}  // namespace RankingListType

// The from-view code of an inspection asked from a ranking list: the request is offline.
inline constexpr int FORMVIEW_OUTLINE_RANKING = 1;

class RankingListData : public Singleton<RankingListData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RankingListData]:Attempt to create singleton twice!";

  void SetMyData(int rank) { my_rank_ = rank; }
  // 0 when not ranked; nothing before any answer.
  std::optional<int> GetMyData() const { return my_rank_; }

 private:
  std::optional<int> my_rank_;
};
