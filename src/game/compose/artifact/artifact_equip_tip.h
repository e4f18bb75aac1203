#pragma once
// The artifact tip's list adjustment, shared by the tip and the combat numbers: the share of a
// level's attributes marked `add` counts only while the ride bonus holds.
#include <vector>

#include "game/compose/compose_data.h"

class ArtifactEquipTip {
 public:
  // Removes the attributes marked `add` from the list and returns them, in order.
  static std::vector<ComposeAttr> DelAddAttr(std::vector<ComposeAttr>& list);
  // Puts removed attributes back at the end of the list.
  static void PlusAddAttr(const std::vector<ComposeAttr>& removed, std::vector<ComposeAttr>& list);
};
