#include "game/compose/artifact/artifact_equip_tip.h"

#include <algorithm>

std::vector<ComposeAttr> ArtifactEquipTip::DelAddAttr(std::vector<ComposeAttr>& list) {
  std::vector<ComposeAttr> removed;
  for (const ComposeAttr& a : list) {
    if (a.add) removed.push_back(a);
  }
  std::erase_if(list, [](const ComposeAttr& a) { return a.add; });
  return removed;
}

void ArtifactEquipTip::PlusAddAttr(const std::vector<ComposeAttr>& removed, std::vector<ComposeAttr>& list) {
  list.insert(list.end(), removed.begin(), removed.end());
}
