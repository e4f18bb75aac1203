/*
 * Holds plain records that the controller fills and the windows read back through the singleton.
 * List getters return references into the model, not copies, so rows obtained from them must not
 * be kept across the next update. Values that may not have arrived yet are optional where a reader
 * has to tell "none" from zero.
 */
#pragma once
// The cross 3v3's model: the last value of each server push, replaced whole on the next one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "runtime/singleton_slot.h"

struct Cross3v3JoinRecord {
  int avatar = 0;
  int sex = 0;
  std::string roleName;
  std::int64_t fightNum = 0;
};
struct Cross3v3LeftMember {
  int avatar = 0;
  int sex = 0;
  std::string roleName;
  int hp = 0;
  int time = 0;
};
struct Cross3v3LeftMonsterRecord {
  // Kept in 64 bits, the same width FindMonsterPos takes for its object id.
  std::int64_t obj_id = 0;
  bool isMyTeam = false;
  int hp = 0;
};
struct Cross3v3MapRoleRecord {
  int avatar = 0;
  int sex = 0;
  int x = 0;
  int y = 0;
};
struct Cross3v3MapMonsterRecord {
  int monsterId = 0;
  int hp = 0;
};
struct Cross3v3ResultRecord {
  int state = 0;
  std::int64_t oldScore = 0;
  std::int64_t addScore = 0;
  int giftState = 0;
};

class CrossService3v3Data : public Singleton<CrossService3v3Data, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossService3v3Data] Attemp to create a singleton twice !";

  using JoinList = std::vector<Cross3v3JoinRecord>;
  using MemberList = std::vector<Cross3v3LeftMember>;
  using MonsterList = std::vector<Cross3v3LeftMonsterRecord>;

  void UpdataTeamData(JoinList team1, JoinList team2);
  // The pair holds references, so binding it with auto still reads the model's own lists without
  // copying. Order is team 1, then team 2.
  std::pair<const JoinList&, const JoinList&> GetJoInTeamData() const { return {joinTeam1Data, joinTeam2Data}; }

  void UpdataLeftPaneData(MemberList team1, MemberList team2, MonsterList monsters1, MonsterList monsters2,
                          int my_team);
  // Order is members of team 1 and 2, then monsters of team 1 and 2.
  std::tuple<const MemberList&, const MemberList&, const MonsterList&, const MonsterList&> GetLeftPaneData() const {
    return {leftTeam1Data, leftTeam2Data, leftMonster1Data, leftMonster2Data};
  }
  int GetMyTeamType() const { return myTeamType; }

  void UpdataMapData(std::vector<Cross3v3MapRoleRecord> roles, std::vector<Cross3v3MapMonsterRecord> monsters);
  std::pair<const std::vector<Cross3v3MapRoleRecord>&, const std::vector<Cross3v3MapMonsterRecord>&> GetMapData()
      const {
    return {mapRoleDataArr, mapMonsterDataArr};
  }

  void UpdataResultInfo(Cross3v3ResultRecord r) { resultInfo = r; }
  // Nothing before the first result.
  const std::optional<Cross3v3ResultRecord>& GetResultInfo() const { return resultInfo; }

  void SetPiPeiRoleNumInfo(int count) { role3v3Num = count; }
  std::optional<int> GetPiPeiRoleNumInfo() const { return role3v3Num; }

 private:
  JoinList joinTeam1Data, joinTeam2Data;
  MemberList leftTeam1Data, leftTeam2Data;
  MonsterList leftMonster1Data, leftMonster2Data;
  // Starts at 1, so comparisons made before the first left-pane push treat the role as team type
  // 1.
  int myTeamType = 1;
  std::vector<Cross3v3MapRoleRecord> mapRoleDataArr;
  std::vector<Cross3v3MapMonsterRecord> mapMonsterDataArr;
  std::optional<Cross3v3ResultRecord> resultInfo;
  // Empty until the first count arrives; a pushed 0 is a real value and is shown.
  std::optional<int> role3v3Num;
};
