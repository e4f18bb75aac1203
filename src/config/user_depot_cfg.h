#pragma once
// The warehouse's cells: the named table `UserDepotCfg` of "ActorEvent/UserDepotCfg".
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct UserDepotCfg {
  static constexpr std::string_view kTableName = "UserDepotCfg";

  int default_cells = 0;                 // `default`: open from the start, and the cells of a page
  int max = 0;                           // the most cells a warehouse can have
  std::vector<int> ActivateGridsNeedYb;  // element k (from 1) prices cell default_cells + k

  // Ingots to open cells open + 1 ... target; a cell without a price costs 0, and nothing is
  // opened (cost 0) when target <= open.
  std::int64_t OpenCellCost(int open, int target) const;

  // The named table read; nothing (one log line) when it is missing or of the wrong form.
  static std::optional<UserDepotCfg> Read();
};
