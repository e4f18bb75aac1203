/*
 * Loads the warehouse cell table into a typed struct and sums the prices of a run of cells. Read
 * hands out a struct only when all three fields were read.
 */
#include "config/user_depot_cfg.h"

#include <algorithm>

#include "config/server_tables.h"
#include "engine/log.h"

std::int64_t UserDepotCfg::OpenCellCost(int open, int target) const {
  // Only cells default + 1 ... default + size have a price; the walk is clamped to them so a
  // wild target from the server costs no time.
  const std::int64_t priced_last = std::int64_t(default_cells) + std::int64_t(ActivateGridsNeedYb.size());
  // Widened before adding, so `open` at the int limit cannot overflow. With 20 default cells and
  // prices {5, 10, 15}, going from 21 to 30 walks cells 22 and 23 and costs 10 + 15 = 25.
  const std::int64_t first = std::max<std::int64_t>(std::int64_t(open) + 1, std::int64_t(default_cells) + 1);
  const std::int64_t last = std::min<std::int64_t>(target, priced_last);
  std::int64_t cost = 0;
  for (std::int64_t i = first; i <= last; ++i)
    cost += ActivateGridsNeedYb[static_cast<std::size_t>(i - default_cells - 1)];
  return cost;
}

std::optional<UserDepotCfg> UserDepotCfg::Read() {
  TablePtr t = GetServerTable(kTableName);
  if (!t) {
    if (engine::logging::FirstTime("UserDepotCfg missing")) ErrorLog("[ServerTables] UserDepotCfg is not loaded");
    return std::nullopt;
  }
  UserDepotCfg out;
  std::optional<int> cells, max;
  std::optional<std::vector<int>> prices;
  // A table that is no object leaves all three values empty and so ends in the wrong-form branch.
  if (t->is_object()) {
    if (auto it = t->find("default"); it != t->end()) cells = ReadInt(*it);
    if (auto it = t->find("max"); it != t->end()) max = ReadInt(*it);
    if (auto it = t->find("ActivateGridsNeedYb"); it != t->end()) prices = ReadIntList(*it);
  }
  if (!cells || !max || !prices) {
    if (engine::logging::FirstTime("UserDepotCfg form")) ErrorLog("[ServerTables] UserDepotCfg has the wrong form");
    return std::nullopt;
  }
  out.default_cells = *cells;
  out.max = *max;
  out.ActivateGridsNeedYb = std::move(*prices);
  return out;
}
