/*
 * Page answers are merged into one ordered map per ranking type, so pages add up and a later row
 * for a place replaces the earlier one. Both kinds of answer also set the shared last type, and
 * fire their event only once the model is up to date. Readers get copies of a type's rows, or a
 * pointer to its first one.
 */
#include "game/rankinglist/ranking_list_data.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "rankinglist.pb.h"

int RankingListData::GetSendRankingListType(int page_index) {
  switch (page_index) {
    case 2:
      return RANKING_TYPE::RANKING_TYPE_WARRIOR_LV;
    case 3:
      return RANKING_TYPE::RANKING_TYPE_SWING;
    case 4:
      return RANKING_TYPE::RANKING_TYPE_HONOR;
    case 5:
      return RANKING_TYPE::RANKING_TYPE_MERITORIOUS;
    default:
      return RANKING_TYPE::RANKING_TYPE_LEVEL;
  }
}

void RankingListData::SetRankingList(const SCReturnRankinglistData& msg) {
  const int type = msg.rankinglist_type();
  rankinglist_type_ = type;
  auto& list = rankinglist_list_[type];
  int dropped = 0;
  for (const RankRow& r : msg.rankinglist_list()) {
    if (r.position() < 1 || r.position() > kMaxPosition) {
      ++dropped;
      continue;
    }
    RankingRow row;
    row.position = r.position();
    row.role_id = r.role_id();
    row.role_name = engine::utf8::Valid(r.role_name());
    row.role_vip = r.role_vip();
    row.rankinglist_type = r.rankinglist_type();
    // Left unset when the message carries no value, because ValueText tells the two apart: a
    // stored 0 can show as "0", a missing value cannot.
    if (r.has_ranking_value()) row.ranking_value = r.ranking_value();
    row.wing_level = r.wing_level();
    row.wing_equip = static_cast<std::uint64_t>(r.wing_equip());
    row.no_data = r.no_data() != 0;
    list.insert_or_assign(row.position, std::move(row));
  }
  if (dropped > 0) Log("[RankingListData] type ", type, ": ", dropped, " rows outside positions 1-10000 dropped");
  // Counts the unbroken run of places from 1. With places 1, 2 and 5 stored the run is 2, so the
  // loop below tries 3 to 10; try_emplace leaves the real row at 5 alone and fills 3, 4 and 6 to
  // 10.
  int length = 0;
  while (list.count(length + 1)) ++length;
  for (int pos = length + 1; pos <= kMinRows; ++pos) {
    RankingRow empty;
    empty.position = pos;
    empty.no_data = true;
    list.try_emplace(pos, std::move(empty));
  }
  GlobalEventSystem::Fire(RankingListType::RANKING_DATA_BACK, type);
}

void RankingListData::SetMyData(const SCReturnMyRankinglistData& msg) {
  myself_ranking_ = std::max(0, msg.myself_ranking());
  rankinglist_type_ = msg.rankinglist_type();
  GlobalEventSystem::Fire(RankingListType::MY_RANK_DATA_BACK, rankinglist_type_);
}

std::vector<RankingRow> RankingListData::GetRankingListData(int type) const {
  std::vector<RankingRow> out;
  auto it = rankinglist_list_.find(type);
  if (it == rankinglist_list_.end()) return out;
  out.reserve(it->second.size());
  for (const auto& [pos, row] : it->second) out.push_back(row);
  return out;
}

// The row may be a padding row, so callers have to look at no_data as well as at null.
const RankingRow* RankingListData::GetFirstRow(int type) const {
  auto it = rankinglist_list_.find(type);
  if (it == rankinglist_list_.end()) return nullptr;
  auto first = it->second.find(1);
  return first == it->second.end() ? nullptr : &first->second;
}
