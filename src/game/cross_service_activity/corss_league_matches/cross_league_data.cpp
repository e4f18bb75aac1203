/*
 * Keeps the cross league's latest answers for the windows to read. A match result is stored before
 * its window is opened, because that window takes its content from here.
 */
#include "game/cross_service_activity/corss_league_matches/cross_league_data.h"

#include "game/common/view_manager.h"
#include "game/common/view_name.h"

void CrossLeagueData::SetMainInfoBack(CrossLeagueMainInfoRecord info) {
  mainInfo = info;
  myRankGetState = info.myRankGetState;
  myJiFenGetState = info.myJiFenGetState;
}

void CrossLeagueData::SetMatchResultBack(CrossLeagueMatchRecord info) {
  matchInfo = info;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossLeagueResultView);
}

// The reference needs something lasting to point at, hence the static empty list for an unknown
// type.
const std::vector<CrossLeagueRankEntry>& CrossLeagueData::GetRankList(int rank_type) const {
  static const std::vector<CrossLeagueRankEntry> kNone;
  auto it = rankType.find(rank_type);
  return it == rankType.end() ? kNone : it->second;
}
