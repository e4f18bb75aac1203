#pragma once
// Shipped tables with every number at one value (INT_MIN, INT_MAX): still valid JSON of the
// types the readers expect, so only their range checks and arithmetic stand between such a
// table and an overflow. The table fuzzer's seeds and the game's table-extreme tests use it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace test_support {

inline nlohmann::json NumbersAt(const nlohmann::json& j, std::int64_t value) {
  if (j.is_number()) return value;
  if (j.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (const nlohmann::json& v : j) out.push_back(NumbersAt(v, value));
    return out;
  }
  if (j.is_object()) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : j.items()) out[k] = NumbersAt(v, value);
    return out;
  }
  return j;
}

// Every .json file under `dir` rewritten with its numbers at `value`; files that do not parse
// are left as they are.
inline void RewriteTables(const std::filesystem::path& dir, std::int64_t value) {
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::ostringstream text;
    text << std::ifstream(e.path(), std::ios::binary).rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) continue;
    std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << NumbersAt(doc, value).dump();
  }
}

}  // namespace test_support
