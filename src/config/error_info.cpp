#include "config/error_info.h"

#include <string>

#include "config/named_tables.h"

std::optional<std::string> ErrorInfo::Get(int code) {
  TablePtr table = NamedTables::Get(kTableName);
  if (!table || !table->is_object()) return std::nullopt;
  // Rows are keyed by the code in plain decimal, as the file writes them.
  auto it = table->find(std::to_string(code));
  if (it == table->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
