/*
 * Splits a reference of the form "view#tab" at the first '#' and opens that view, on the tab the
 * key names if one is found.
 */
#include <optional>
#include <string>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"

void ItemData::OpenViewByCfg(std::string_view reference) {
  const std::size_t hash = reference.find('#');
  const std::string_view view = reference.substr(0, hash);
  const std::string_view key = hash == std::string_view::npos ? std::string_view{} : reference.substr(hash + 1);
  if (view.empty() || !ViewManager::Instance) return;
  std::optional<int> tab;
  if (!key.empty()) {
    tab = TabIndex::Find(key);
    // An unknown key is only logged; the view still opens, with no tab.
    if (!tab) Log("[ItemData] OpenViewByCfg: no tab ", key, " of ", view);
  }
  ViewManager::Instance->Open(view, tab);
}
