/*
 * Keeps rows and own places in two maps by ranking type, so the own place can change alone.
 */
#include "game/tumota/tumota_rank.h"

void TumotaRankStore::SetRankData(int rank_type, std::vector<TumotaRankRow> rows, TumotaMyRank mine) {
  // Replaces the type's old rows as a whole; nothing is merged.
  rank_data_[rank_type] = std::move(rows);
  my_rank_data_[rank_type] = mine;
}

void TumotaRankStore::SetMyRankData(int rank_type, TumotaMyRank mine) { my_rank_data_[rank_type] = mine; }

const std::vector<TumotaRankRow>& TumotaRankStore::GetRankDataByType(int rank_type) const {
  static const std::vector<TumotaRankRow> kEmpty;
  // Uses find instead of operator[], so asking for an unknown type adds no entry.
  auto it = rank_data_.find(rank_type);
  return it == rank_data_.end() ? kEmpty : it->second;
}

TumotaMyRank TumotaRankStore::GetMyRankDataByType(int rank_type) const {
  auto it = my_rank_data_.find(rank_type);
  return it == my_rank_data_.end() ? TumotaMyRank{} : it->second;
}
