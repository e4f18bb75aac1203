#pragma once
// The wing as other features read it. Until the wing feature lands there is no wing table, so
// every lookup answers nothing.
#include <optional>
#include <vector>

struct WingCfg {
  int level = 0;
  int appearance = 0;  // the large wing model id
};

// A worn wing equipment piece.
struct WingEquipPiece {
  int slot = 0;
  int step_index = 0;
};

class WingData {
 public:
  // The worn wing equipment, as the wing controller last stored it; empty before.
  static std::vector<WingEquipPiece> GetWingEquipList();
  // The config of a wing level (the table WingLevelCfg, rows {level, appearance}); nothing,
  // with one log line, when there is none.
  static std::optional<WingCfg> GetWingCfgById(int wing_level);
};
