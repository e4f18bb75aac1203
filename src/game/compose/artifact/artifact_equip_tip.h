#pragma once
// The artifact tip's list adjustment, shared by the tip and the combat numbers: the share of a
// level's attributes marked `add` counts only while the ride bonus holds.
#include <array>
#include <map>
#include <vector>

#include "game/compose/compose_data.h"

class ArtifactEquipTip {
 public:
  // Removes the attributes marked `add` from the list and returns them, in order.
  static std::vector<ComposeAttr> DelAddAttr(std::vector<ComposeAttr>& list);
  // Puts removed attributes back at the end of the list.
  static void PlusAddAttr(const std::vector<ComposeAttr>& removed, std::vector<ComposeAttr>& list);
};

// A track's attribute list split for the track pages: group 1 the ordinary attributes (shown
// in the lists), group 3 the special ones (quoted in the special texts and the number bar).
class ArtifactEquipTipAttr1 {
 public:
  static constexpr int kOrdinary = 1;
  static constexpr int kSpecial = 3;
  // The attribute types that make a track's special share.
  static constexpr std::array<int, 3> kSpecialTypes = {43, 44, 45};

  static bool IsSpecial(int type);
  // Both groups are present, empty when nothing falls in them; list order is kept.
  static std::map<int, ComposeAttrList> GetAttrList(const ComposeAttrList& list);
};
