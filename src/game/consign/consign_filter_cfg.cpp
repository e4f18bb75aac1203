/*
 * Walks the table's JSON and builds one plain struct per group with its children, checking each
 * field as it goes. Nothing is cached here: a call reads the table afresh and hands the caller its
 * own copy.
 */
#include "game/consign/consign_filter_cfg.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"

namespace {
// The row's dump is part of the key, so two different bad rows are both reported.
void Skipped(const nlohmann::json& row) {
  if (engine::logging::FirstTime("consign filter row " + row.dump()))
    ErrorLog("[ConsignFilterCfg] row without its number or name left out: ", row.dump());
}
}  // namespace

std::vector<ConsignFilterGroup> ConsignFilterGroups() {
  std::vector<ConsignFilterGroup> groups;
  const TablePtr table = NamedTables::Get(kConsignFilterTable);
  if (!table || !table->is_array()) {
    if (engine::logging::FirstTime("consign filter table")) ErrorLog("[ConsignFilterCfg] no list of groups");
    return groups;
  }
  for (const nlohmann::json& g : *table) {
    std::optional<int> index = FieldInt<int>(g, "index");
    std::optional<std::string> name = FieldText(g, "name");
    if (!index || !name) {
      Skipped(g);
      // Dropping a group drops its children with it, even well-formed ones.
      continue;
    }
    ConsignFilterGroup group{*index, std::move(*name), {}};
    // A group whose child is absent or not an array is still kept, with no children.
    if (const nlohmann::json* children = FindMember(g, "child"); children && children->is_array()) {
      for (const nlohmann::json& c : *children) {
        std::optional<int> type = FieldInt<int>(c, "consignType");
        std::optional<std::string> child_name = FieldText(c, "name");
        if (!type || !child_name) {
          Skipped(c);
          continue;
        }
        group.child.push_back({*type, std::move(*child_name)});
      }
    }
    groups.push_back(std::move(group));
  }
  return groups;
}
