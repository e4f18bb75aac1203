#pragma once
// The wing as other features read it. Until the wing feature lands there is no wing table, so
// every lookup answers nothing.
#include <optional>

struct WingCfg {
  int level = 0;
  int appearance = 0;  // the large wing model id
};

class WingData {
 public:
  // The config of a wing level (the table WingLevelCfg, rows {level, appearance}); nothing,
  // with one log line, when there is none.
  static std::optional<WingCfg> GetWingCfgById(int wing_level);
};
