#pragma once
// One slot-forge message as the models take it: the forge type and its entries in the
// server's order (the ring order for the slot types).
#include <vector>

struct SlotForgeEntry {
  int key = 0;  // the 1-based place the server means (talent line, place in a god-pot layer)
  int pos = 0;
  int idx = 0;
  int lv = 0;
  bool operator==(const SlotForgeEntry&) const = default;
};

struct SlotForgeReport {
  int type = 0;
  std::vector<SlotForgeEntry> entries;
};
