#pragma once
// The supply contention's score side as far as the HUD reaches it: the HUD tells it when the
// contention panel opens and asks where the target role stands; it pushes the score and the
// target. Its messages belong to the contention feature; until that lands the requests are
// logged and kept for whoever reads them.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/event_system.h"

struct SupplyContentionRole {
  int job = 0;
  int sex = 0;
  std::string name;
  int teamType = 0;
};

// type 0: the target is the activity's boss; any other: the role in roleData.
struct SupplyContentionScore {
  int type = 0;
  SupplyContentionRole roleData;
  int my_teamType = 0;
  std::int64_t my_score = 0;
};

struct SupplyContentionRolePos {
  int x = 0;
  int y = 0;
};

namespace SupplyContentionEventType {
inline constexpr EventId<SupplyContentionScore> SUPPLY_CONTENTION_SCRON_CHANGE{"SUPPLY_CONTENTION_SCRON_CHANGE"};
inline constexpr EventId<SupplyContentionRolePos> SUPPLY_CONTENTION_ROLE_POS_CHANGE{
    "SUPPLY_CONTENTION_ROLE_POS_CHANGE"};
}  // namespace SupplyContentionEventType

struct SupplyContentionScoreCtrl {
  static void SendSupplyContentionState(bool flag);
  static void SendGetRolePosReq();
  // Every state asked for in this run of the game layer.
  static const std::vector<bool>& SentStates();
  // How many position requests this run of the game layer made.
  static int RolePosRequests();
};
