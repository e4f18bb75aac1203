/*
 * Stores the answers that need more than a plain assignment: the union ranking, split around the
 * occupier, and the gift states, merged into the info record.
 */
#include "game/fengshanwarfare/feng_shan_warfare_data.h"

void FengShanWarfareData::SetCountryRankData(const std::vector<FengShanWarfareCountryScore>& list,
                                             int occupy_country_id) {
  std::vector<FengShanWarfareCountryScore> others;
  // With occupier 3 and scores 1:50, 3:80, 2:20, the occupier gets 80 and the others stay 1:50,
  // 2:20. An occupier missing from the list scores 0.
  std::int64_t occupier = 0;
  for (const FengShanWarfareCountryScore& e : list) {
    if (e.countryId == occupy_country_id) occupier = e.score;
    else others.push_back(e);
  }
  countryRankData.occupyCountryScore = occupier;
  countryRankData.occupyCountryId = occupy_country_id;
  countryRankData.rankData = std::move(others);
  countryRankData.countryRankData = list;
}

void FengShanWarfareData::SetGetRankGiftState(const FengShanWarfareGiftStates& s) {
  fengShanWarfareData.personalRankState = s.personalRankState;
  fengShanWarfareData.unionRankState = s.unionRankState;
  fengShanWarfareData.winUnionState = s.winUnionState;
}
