/*
 * Logs two kinds of request and records them in one shared slot of Globals: the flags in call
 * order, the position requests as a count. The two getters read that slot back.
 */
#include "game/mainui/supply_contention_score_ctrl.h"

#include "engine/log.h"
#include "runtime/script_globals.h"

namespace {
struct SupplyContentionCalls {
  std::vector<bool> states;
  int pos_requests = 0;
};
}  // namespace

void SupplyContentionScoreCtrl::SendSupplyContentionState(bool flag) {
  Log("[SupplyContentionScoreCtrl] SendSupplyContentionState ", flag ? "true" : "false");
  Globals().Slot<SupplyContentionCalls>().states.push_back(flag);
}

void SupplyContentionScoreCtrl::SendGetRolePosReq() {
  Log("[SupplyContentionScoreCtrl] SendGetRolePosReq");
  ++Globals().Slot<SupplyContentionCalls>().pos_requests;
}

// The reference points into the slot, so flags sent later show up in it.
const std::vector<bool>& SupplyContentionScoreCtrl::SentStates() {
  return Globals().Slot<SupplyContentionCalls>().states;
}

int SupplyContentionScoreCtrl::RolePosRequests() { return Globals().Slot<SupplyContentionCalls>().pos_requests; }
