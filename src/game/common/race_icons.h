#pragma once
// The lookup over the race and ranking icon rows (race_icon_rows.inc), which each activity
// framework expands with its own act ids and icon column.
#include <algorithm>
#include <array>
#include <span>

struct RaceIconRow {
  int icon = 1;
  std::array<int, 6> ids{};
};

// The row's icon for the act; 1 for act 0 and any act no row lists.
constexpr int RaceIconOf(std::span<const RaceIconRow> rows, int act_id) {
  if (act_id == 0) return 1;
  for (const RaceIconRow& r : rows)
    if (std::find(r.ids.begin(), r.ids.end(), act_id) != r.ids.end()) return r.icon;
  return 1;
}
