/*
 * Scans the JSON tables of a package for attribute types that lack a name or a row. The scan first
 * loads the name list and the row table, then gathers the types of each config file into a set and
 * checks them against both. Its findings are plain text lines in a fixed order, so they can be
 * compared as a whole. One test runs it on the real assets and expects nothing; the other builds a
 * tiny package with known gaps, which shows that an empty result does not come from a scan that
 * finds nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

// Every {type, value} record of the tables under a package root is an attribute, except the
// conditions of the guide records; each attribute type needs a name in Role.BuffAttrName and a
// row of the attribute-type table. The finding list names each table and type without them.
namespace {

namespace fs = std::filesystem;

// Parsing runs without exceptions: a missing or malformed file gives a discarded value, which is
// neither object nor array, so callers read it as holding nothing.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return nlohmann::json::parse(in, nullptr, false);
}

void CollectTypes(const nlohmann::json& node, std::set<long long>& out) {
  if (node.is_object()) {
    const auto type = node.find("type");
    // Both keys are needed: an object with a type but no value, or with a type that is not an
    // integer, is not counted. The walk goes on into its children either way.
    if (type != node.end() && type->is_number_integer() && node.contains("value")) out.insert(type->get<long long>());
    for (const auto& [key, child] : node.items()) {
      if (key != "check_conditions") CollectTypes(child, out);
    }
  } else if (node.is_array()) {
    for (const nlohmann::json& child : node) CollectTypes(child, out);
  }
}

std::vector<std::string> UnnamedAttrTypes(const fs::path& root) {
  std::vector<std::string> found;
  const nlohmann::json role = ReadJson(root / "scripts/language/zh-CN/Role.json");
  const nlohmann::json::json_pointer list("/Role/BuffAttrName");
  // The pointer is tested first because indexing a const value cannot create a missing key.
  // Without the list, names is empty and each type found counts as unnamed.
  const nlohmann::json names = role.is_object() && role.contains(list) ? role[list] : nlohmann::json::array();
  std::set<long long> rows;
  const nlohmann::json table = ReadJson(root / "scripts/config/client/role/attr_type_cfg.json");
  for (const nlohmann::json& row : table.is_array() ? table : nlohmann::json::array()) {
    if (row.is_object() && row.contains("type") && row["type"].is_number_integer())
      rows.insert(row["type"].get<long long>());
  }
  std::vector<fs::path> files;
  // The attribute-type table lies under this directory too and is scanned like the others; its
  // rows add types only where they also carry a value.
  for (const auto& entry : fs::recursive_directory_iterator(root / "scripts/config")) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no specified order, so sorting keeps the findings the same from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::set<long long> types;
    CollectTypes(ReadJson(file), types);
    for (long long t : types) {
      // Types count from 1 and the array from 0, so type 4 reads names[3]. The range test must
      // come first to keep the index valid, and an empty string counts as no name.
      const bool named = t >= 1 && t <= static_cast<long long>(names.size()) && names[t - 1].is_string() &&
                         !names[t - 1].get<std::string>().empty();
      // A type that lacks both is reported once, for its name: type 7 in the test below has no row
      // either.
      if (!named || !rows.count(t))
        found.push_back(fs::relative(file, root).string() + ": type " + std::to_string(t) +
                        (named ? " has no attribute-type row" : " has no name"));
    }
  }
  return found;
}

TEST(ShippedAttrTypes, EveryAttributeTypeOfTheShippedTablesHasANameAndARow) {
  const std::vector<std::string> found = UnnamedAttrTypes(CLIENT_ASSETS_DIR);
  std::string list;
  for (const std::string& f : found) list += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "attribute types without a name or a row of attr_type_cfg:" << list;
}

TEST(ShippedAttrTypes, TheScanNamesEachTableAndTypeWithoutANameOrARow) {
  test_support::TempDir dir;
  dir.Write("scripts/language/zh-CN/Role.json", R"({"Role": {"BuffAttrName": ["生命", "", "物攻下限", "物攻上限"]}})");
  dir.Write("scripts/config/client/role/attr_type_cfg.json",
            R"([{"type": 1, "percent": false}, {"type": 2}, {"type": 3}])");
  // 1 and 3 are named with a row; 2 has an empty name, 4 no row, 7 neither; the condition's
  // type is not an attribute.
  dir.Write("scripts/config/server/config/attr/AAttrsConfig.json",
            R"([{"1": {"1": [{"type": 1, "value": 5}, {"type": 2, "value": 6}]}}])");
  dir.Write("scripts/config/server/config/item/ItemClass/10.json",
            R"([{"staitcAttrs": [{"type": 3, "value": 1}, {"type": 4, "value": 2}, {"type": 7, "value": 3}]}])");
  dir.Write("scripts/config/client/guide/guide.json",
            R"({"$define": {"G": [{"check_conditions": [{"type": 49, "value": 1, "op": 1}]}]}})");
  // Files come in path order and types ascending within a file, so this list must keep that order.
  const std::vector<std::string> expected = {
      "scripts/config/server/config/attr/AAttrsConfig.json: type 2 has no name",
      "scripts/config/server/config/item/ItemClass/10.json: type 4 has no attribute-type row",
      "scripts/config/server/config/item/ItemClass/10.json: type 7 has no name",
  };
  EXPECT_EQ(UnnamedAttrTypes(dir.path()), expected);
}

}  // namespace
