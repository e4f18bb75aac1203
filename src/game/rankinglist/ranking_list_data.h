#pragma once
// The server's player rankings as they arrived: per ranking type the rows by their place in the
// whole ranking, padded with empty rows to ten once answered, and the role's own last place.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

class SCReturnRankinglistData;
class SCReturnMyRankinglistData;

namespace RANKING_TYPE {
inline constexpr int RANKING_TYPE_WARRIOR_LV = 1;  // the battle ranking
inline constexpr int RANKING_TYPE_LEVEL = 2;
inline constexpr int RANKING_TYPE_SWING = 4;
inline constexpr int RANKING_TYPE_HONOR = 5;
inline constexpr int RANKING_TYPE_MERITORIOUS = 6;
}  // namespace RANKING_TYPE

namespace RankingListType {
// A type's rows changed, or its list request was answered from the model within the hold.
inline constexpr EventId<int> RANKING_DATA_BACK{"RankingListType.RANKING_DATA_BACK"};
// The ranking type whose own place arrived.
inline constexpr EventId<int> MY_RANK_DATA_BACK{"RankingListType.MY_RANK_DATA_BACK"};
}  // namespace RankingListType

// The from-view code of an inspection asked from a ranking list: the request is offline.
inline constexpr int FORMVIEW_OUTLINE_RANKING = 1;

struct RankingRow {
  int position = 0;
  std::int64_t role_id = 0;
  std::string role_name;
  int role_vip = 0;
  int rankinglist_type = 0;
  std::optional<std::int64_t> ranking_value;
  int wing_level = 0;
  std::uint64_t wing_equip = 0;
  bool no_data = false;

  // The step of wing-equipment piece i (1 to 4): byte i - 1 of wing_equip.
  int WingEquipStep(int i) const {
    if (i < 1 || i > 4) return 0;
    return static_cast<int>((wing_equip >> (8 * (i - 1))) & 0xff);
  }
};

class RankingListData : public Singleton<RankingListData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RankingListData]:Attempt to create singleton twice!";
  static constexpr int kMinRows = 10;
  static constexpr int kMaxPosition = 10000;

  // Page index of a list page (1 to 5) -> ranking type; any other index gives the level ranking.
  static int GetSendRankingListType(int page_index);

  // Takes a page answer into its type's list and fires RANKING_DATA_BACK.
  void SetRankingList(const SCReturnRankinglistData& msg);
  void SetMyData(const SCReturnMyRankinglistData& msg);

  // The type's rows by position; empty when the type never answered.
  std::vector<RankingRow> GetRankingListData(int type) const;
  // The first row of a type, when it has one.
  const RankingRow* GetFirstRow(int type) const;
  // 0 when not ranked; nothing before any answer.
  std::optional<int> GetMyData() const { return myself_ranking_; }
  int GetRankingListType() const { return rankinglist_type_; }

 private:
  std::map<int, std::map<int, RankingRow>> rankinglist_list_;
  std::optional<int> myself_ranking_;
  int rankinglist_type_ = 0;
};
