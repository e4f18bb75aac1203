/*
 * Reads the help topics and rows from the config table and keeps the values of the last server
 * time message. The readers are static and need no HelpData instance; a missing or misshapen table
 * gives an empty list.
 */
#include "game/help/help_data.h"

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "scene.pb.h"

namespace {

TablePtr HelpTable() {
  return ConfigManager::Instance ? ConfigManager::Instance->GetAutoConfig(HelpData::kTable) : nullptr;
}

// The result points into the table, so the caller must hold its own TablePtr for as long as it
// uses the list.
const nlohmann::json* List(const TablePtr& table, const char* name) {
  if (!table || !table->is_object()) return nullptr;
  auto it = table->find(name);
  return it != table->end() && it->is_array() ? &*it : nullptr;
}

}  // namespace

std::vector<std::string> HelpData::GetHelpNameList() {
  std::vector<std::string> names;
  TablePtr table = HelpTable();
  // A row without a name still adds an empty string: tabs match topics by position, and dropping
  // one would shift all later tabs.
  if (const nlohmann::json* types = List(table, "helper_type"))
    for (const auto& row : *types) names.push_back(FieldText(row, "type_name").value_or(""));
  return names;
}

std::vector<HelpRow> HelpData::GetHelpListByType(int type) {
  std::vector<HelpRow> rows;
  TablePtr table = HelpTable();
  const nlohmann::json* list = List(table, "helper_list");
  if (!list) return rows;
  for (const auto& row : *list) {
    const std::optional<int> row_type = FieldInt<int>(row, "type");
    // Without a type the row fits no topic. Other missing fields only fall back to empty text or
    // 0.
    if (!row_type) {
      Log("[HelpData] helper_list row without a type skipped");
      continue;
    }
    if (*row_type != type) continue;
    HelpRow r;
    r.type = *row_type;
    r.title = FieldText(row, "title").value_or("");
    r.star = FieldInt<int>(row, "star").value_or(0);
    r.btn_name = FieldText(row, "btn_name").value_or("");
    r.open_view = FieldText(row, "open_view").value_or("");
    r.fly_id = FieldInt<int>(row, "fly_id").value_or(0);  // empty text on window rows
    rows.push_back(std::move(r));
  }
  return rows;
}

void HelpData::SetOpenServerInfo(const SCServerTime& msg) {
  open_server_info.logic_short_time = msg.logic_short_time();
  open_server_info.open_server_time = msg.open_server_time();
  open_server_info.gm_level = msg.gm_level();
}
