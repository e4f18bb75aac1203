/*
 * Stores the pushed lists. They arrive by value and are moved into the members, so a push replaces
 * the old rows rather than adding to them, and an empty list clears its side.
 */
#include "game/cross_activity_3v3/cross_service_3v3_data.h"

void CrossService3v3Data::UpdataTeamData(JoinList team1, JoinList team2) {
  joinTeam1Data = std::move(team1);
  joinTeam2Data = std::move(team2);
}

void CrossService3v3Data::UpdataLeftPaneData(MemberList team1, MemberList team2, MonsterList monsters1,
                                             MonsterList monsters2, int my_team) {
  leftTeam1Data = std::move(team1);
  leftTeam2Data = std::move(team2);
  leftMonster1Data = std::move(monsters1);
  leftMonster2Data = std::move(monsters2);
  // Updated together with the lists, so both describe the same push.
  myTeamType = my_team;
}

void CrossService3v3Data::UpdataMapData(std::vector<Cross3v3MapRoleRecord> roles,
                                        std::vector<Cross3v3MapMonsterRecord> monsters) {
  mapRoleDataArr = std::move(roles);
  mapMonsterDataArr = std::move(monsters);
}
