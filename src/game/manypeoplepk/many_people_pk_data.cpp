/*
 * Splits a new rank list into winners and others by place, and replaces the stored lists once all
 * are built.
 */
#include "game/manypeoplepk/many_people_pk_data.h"

void ManyPeoplePkData::SetManyPeoplePkRankInfo(std::vector<ManyPeoplePkRankEntry> list, int win_team,
                                               std::string_view my_name) {
  ManyPeoplePkRankInfo info{std::move(list), win_team, -1};
  std::vector<std::size_t> win;
  std::vector<std::size_t> lost;
  for (std::size_t i = 0; i < info.rankData.size(); ++i) {
    ManyPeoplePkRankEntry& e = info.rankData[i];
    // With win_team 1 and team numbers 1, 2, 1, win gets places 0 and 2, lost gets 1.
    e.isWin = e.teamNum == win_team;
    (e.isWin ? win : lost).push_back(i);
    if (!my_name.empty() && e.roleName == my_name) info.myIndex = e.isWin ? 1 : 2;
  }
  manyPeoplePkRankInfo = std::move(info);
  manyPeopleWinTeamRankList = std::move(win);
  manyPeopleLostTeamRankList = std::move(lost);
}
