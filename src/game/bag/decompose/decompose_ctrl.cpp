#include "game/bag/decompose/decompose_ctrl.h"

#include "config/config_manager.h"
#include "core/login_event_type.h"
#include "engine/log.h"

DecomposeCtrl::DecomposeCtrl() {
  if (Instance != this) return;
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { IndexRecycleConfig(); });
}

void DecomposeCtrl::IndexRecycleConfig() {
  recycle_type_by_item.clear();
  indexed = true;
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(kRecycleTable) : nullptr;
  const nlohmann::json* cfg = doc ? At1(*doc, 1) : nullptr;
  if (!cfg || !cfg->is_object()) {
    Log("[DecomposeCtrl] no recycle table ", kRecycleTable);
    return;
  }
  for (const auto& [type_key, items] : cfg->items()) {
    auto type = IntKey(type_key);
    if (!type || !items.is_object()) {
      ErrorLog("[DecomposeCtrl] ", kRecycleTable, ": bad recycle type ", type_key, ", skipped");
      continue;
    }
    for (const auto& [id_key, entry] : items.items()) {
      auto id = IntKey(id_key);
      if (!id || !entry.is_object()) {
        ErrorLog("[DecomposeCtrl] ", kRecycleTable, ": bad entry ", type_key, "/", id_key, ", skipped");
        continue;
      }
      recycle_type_by_item[static_cast<int>(*id)] = static_cast<int>(*type);
    }
  }
}

void DecomposeCtrl::CheackTips(int item_id, bool added) {
  if (!indexed) return;
  auto it = recycle_type_by_item.find(item_id);
  if (it == recycle_type_by_item.end()) return;
  auto [count, first] = tip_count.try_emplace(it->second, 0);
  if (added) ++count->second;
  else if (!first && count->second > 0) --count->second;
}

int DecomposeCtrl::GetTipCount(int recycle_type) const {
  auto it = tip_count.find(recycle_type);
  return it == tip_count.end() ? 0 : it->second;
}
