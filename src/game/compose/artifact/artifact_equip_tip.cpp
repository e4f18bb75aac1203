/*
 * Splits and rejoins attribute lists by value, by the `add` mark or by type.
 */
#include "game/compose/artifact/artifact_equip_tip.h"

#include <algorithm>

std::vector<ComposeAttr> ArtifactEquipTip::DelAddAttr(std::vector<ComposeAttr>& list) {
  std::vector<ComposeAttr> removed;
  for (const ComposeAttr& a : list) {
    if (a.add) removed.push_back(a);
  }
  // Runs after the copy loop, as erasing first would lose the marked entries.
  std::erase_if(list, [](const ComposeAttr& a) { return a.add; });
  return removed;
}

// Original places are not restored: A, B(add), C comes back as A, C, B.
void ArtifactEquipTip::PlusAddAttr(const std::vector<ComposeAttr>& removed, std::vector<ComposeAttr>& list) {
  list.insert(list.end(), removed.begin(), removed.end());
}

bool ArtifactEquipTipAttr1::IsSpecial(int type) {
  return std::find(kSpecialTypes.begin(), kSpecialTypes.end(), type) != kSpecialTypes.end();
}

std::map<int, ComposeAttrList> ArtifactEquipTipAttr1::GetAttrList(const ComposeAttrList& list) {
  // Seeding both keys keeps an empty group present.
  std::map<int, ComposeAttrList> groups{{kOrdinary, {}}, {kSpecial, {}}};
  for (const ComposeAttr& a : list) groups[IsSpecial(a.type) ? kSpecial : kOrdinary].push_back(a);
  return groups;
}
