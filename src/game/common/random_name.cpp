/*
 * Draws a random name from the first row of the name table, either whole from the list for the sex
 * or composed from two common lists. Each missing or malformed level of the table ends in an empty
 * name.
 */
#include "game/common/random_name.h"

#include <vector>

#include "config/config_manager.h"
#include "engine/log.h"
#include "engine/platform/random.h"

namespace {
// The names point into the cached table: a list holds thousands, and each draw reads it afresh.
std::vector<const std::string*> Names(const nlohmann::json& row, const char* list) {
  std::vector<const std::string*> out;
  auto it = row.find(list);
  if (it == row.end() || !it->is_array()) return out;
  out.reserve(it->size());
  for (const auto& n : *it)
    if (n.is_string() && !n.get_ref<const std::string&>().empty()) out.push_back(&n.get_ref<const std::string&>());
  return out;
}
}  // namespace

std::string RandomName(int sex) {
  if (!ConfigManager::Instance) return {};
  // Held until the return, because the collected pointers refer to strings inside this table.
  TablePtr table = ConfigManager::Instance->GetAutoConfig("randname_auto");
  if (!table || !table->is_object()) return {};
  auto rows = table->find("random_name");
  if (rows == table->end() || !rows->is_array() || rows->empty() || !(*rows)[0].is_object()) return {};
  const nlohmann::json& row = (*rows)[0];
  // Any value other than 1 reads the male list.
  std::vector<const std::string*> names = Names(row, sex == 1 ? "female_first" : "male_first");
  // Reached when the list is absent, not an array, or holds no non-empty string.
  if (names.empty()) {
    // Family and given names composed, when the table holds those lists.
    std::vector<const std::string*> first = Names(row, "common_first");
    std::vector<const std::string*> last = Names(row, "common_last");
    // Both parts are needed; one list alone gives no name.
    if (first.empty() || last.empty()) return {};
    return *first[engine::Random::Int(0, static_cast<int>(first.size()) - 1)] +
           *last[engine::Random::Int(0, static_cast<int>(last.size()) - 1)];
  }
  return *names[engine::Random::Int(0, static_cast<int>(names.size()) - 1)];
}
