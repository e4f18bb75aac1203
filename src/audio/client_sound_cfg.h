#pragma once
// The minimum seconds between two plays of each sound effect, from the named table
// "ClientSoundCfg" (effect id -> seconds) that the start-up list loads. Asked on every effect
// played by id, so the table is read into a map once per document.
#include <optional>

struct ClientSoundCfg {
  // Seconds for the id; nothing for an id without an entry (or before the table is loaded).
  static std::optional<double> Interval(int id);
};
