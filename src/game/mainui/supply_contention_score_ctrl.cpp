#include "game/mainui/supply_contention_score_ctrl.h"

#include "runtime/script_globals.h"

namespace {
struct SupplyContentionCalls {
  std::vector<bool> states;
};
}  // namespace

void SupplyContentionScoreCtrl::SendSupplyContentionState(bool flag) {
  Globals().Slot<SupplyContentionCalls>().states.push_back(flag);
}

const std::vector<bool>& SupplyContentionScoreCtrl::SentStates() {
  return Globals().Slot<SupplyContentionCalls>().states;
}
