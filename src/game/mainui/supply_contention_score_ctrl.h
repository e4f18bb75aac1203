#pragma once
// The supply contention's score side as far as the HUD reaches it: the HUD tells it when the
// contention panel opens. Its request belongs to the contention feature; until that lands
// the calls are kept for whoever reads them.
#include <vector>

struct SupplyContentionScoreCtrl {
  static void SendSupplyContentionState(bool flag);
  // Every state asked for in this run of the game layer.
  static const std::vector<bool>& SentStates();
};
