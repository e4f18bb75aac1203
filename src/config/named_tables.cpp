/*
 * Keeps the process-wide map from table name to shared document. Merge and EraseKeys copy the old
 * document, edit the copy and store it through Set, so the pointer under a name changes but the
 * document behind an earlier pointer does not. No lock is taken here.
 */
#include "config/named_tables.h"

#include <functional>
#include <map>

#include "engine/log.h"

namespace {
// The map is built on first use, and std::less<> lets it be searched by string_view without
// building a string.
std::map<std::string, TablePtr, std::less<>>& Store() {
  static std::map<std::string, TablePtr, std::less<>> tables;
  return tables;
}
}  // namespace

TablePtr NamedTables::Get(std::string_view name) {
  auto& s = Store();
  auto it = s.find(name);
  return it == s.end() ? nullptr : it->second;
}

TablePtr NamedTables::FindRow(std::string_view name, std::string_view field, std::int64_t value) {
  TablePtr list = Get(name);
  if (!list || !list->is_array()) return nullptr;
  // The result points at the row but shares ownership of the whole list, so the row stays valid
  // after the name is given another document.
  for (const auto& row : *list)
    if (FieldInt<std::int64_t>(row, field) == value) return TablePtr(list, &row);
  return nullptr;
}

void NamedTables::Set(std::string_view name, TablePtr doc) {
  auto& s = Store();
  auto it = s.find(name);
  if (it == s.end()) {
    s.emplace(std::string(name), std::move(doc));
  } else {
    it->second = std::move(doc);
  }
}

bool NamedTables::Merge(std::string_view name, const nlohmann::json& keys) {
  if (!keys.is_object()) {
    ErrorLog("[NamedTables] keys merged into \"", name, "\" are not a map");
    return false;
  }
  TablePtr old = Get(name);
  if (old && !old->is_object()) {
    ErrorLog("[NamedTables] \"", name, "\" is not a map; keys not merged");
    return false;
  }
  auto next = std::make_shared<nlohmann::json>(old ? *old : nlohmann::json::object());
  // Incoming keys win: merging {a: 2} into {a: 1, b: 5} stores {a: 2, b: 5}.
  for (const auto& [k, v] : keys.items()) (*next)[k] = v;
  Set(name, std::move(next));
  return true;
}

void NamedTables::EraseKeys(std::string_view name, const std::vector<std::string>& keys) {
  TablePtr old = Get(name);
  if (!old || !old->is_object()) return;
  bool any = false;
  for (const std::string& k : keys) any = any || old->contains(k);
  if (!any) return;
  auto next = std::make_shared<nlohmann::json>(*old);
  for (const std::string& k : keys) next->erase(k);
  Set(name, std::move(next));
}

void NamedTables::Clear() { Store().clear(); }
