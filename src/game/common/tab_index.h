#pragma once
// Tab numbers of the windows (the list is tab_index.inc). Tables cite a tab either by its
// number or by its name, so each name is both a constant and a row of the lookup table.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

struct TabIndexRow {
  std::string_view name;
  int number;
};

namespace TabIndex {
#define TAB(name, number) inline constexpr int name = number;
#define TAB_KEYWORD(name, number) inline constexpr int name##_ = number;
#include "game/common/tab_index.inc"
#undef TAB
#undef TAB_KEYWORD

inline constexpr auto kRows = std::to_array<TabIndexRow>({
#define TAB(name, number) {#name, name},
#define TAB_KEYWORD(name, number) {#name, name##_},
#include "game/common/tab_index.inc"
#undef TAB
#undef TAB_KEYWORD
});

// The number of the tab of that name, or nothing.
constexpr std::optional<int> Find(std::string_view name) {
  auto it = std::find_if(kRows.begin(), kRows.end(), [name](const TabIndexRow& r) { return r.name == name; });
  if (it == kRows.end()) return std::nullopt;
  return it->number;
}

constexpr bool IsKnown(std::string_view name) { return Find(name).has_value(); }
}  // namespace TabIndex
