/*
 * Keeps the latest band's holders for GetInlistNameList, replacing any earlier list.
 */
#include "engine/log.h"
#include "game/tips/tips_ctrl.h"

void TipsCtrl::OpenInlistNameList(std::vector<std::pair<int, std::string>> names) {
  // Counted before the move below empties names of its known content.
  Log("[TipsCtrl] ranking band holders: ", names.size());
  inlist_names_ = std::move(names);
}
