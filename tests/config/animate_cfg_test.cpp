/*
 * Loads the complete start-up list against the shipped assets and checks row counts and single
 * fields of the animation tables. T fetches a table from the registry by name, and Field reduces
 * one row to an int, so a long list of expectations fits in plain data. Absent tables and rows
 * become ordinary values instead of crashes, which lets the tests assert gaps as well as contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "config/table_file.h"
#include "config_env.h"

namespace {

using nlohmann::json;

class ShippedAnimateCfg : public ConfigEnv {
 protected:
  // The base constructor has to run first: it makes the asset folder the current file system,
  // which LoadStartupTables then reads from.
  ShippedAnimateCfg() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
  // The result refers into the registered table, so use it only while that table stays registered.
  // An unknown name gives a null json, which has size 0 and finds no key.
  static const json& T(const char* name) {
    static const json none;
    TablePtr t = NamedTables::Get(name);
    return t ? *t : none;
  }
  // The row's field, or -1 when the table has no row for the id.
  static int Field(const char* table, int id, const char* field) {
    const json& t = T(table);
    auto row = t.find(std::to_string(id));
    // A row that lacks the field gives -2, so an expected -1 proves that the row itself is absent,
    // as for effect 53, and not merely that a field is missing.
    return row == t.end() ? -1 : row->value(field, -2);
  }
};

TEST_F(ShippedAnimateCfg, TheStartUpListDefinesTheThreeAnimationTables) {
  TableFileRecordPtr list = TableFiles::Read(kStartupTableList);
  ASSERT_TRUE(list && list->yield);
  EXPECT_EQ(std::count(list->yield->begin(), list->yield->end(), "scripts/config/client/animate/animatecfg"), 1);
  EXPECT_EQ(T("EffectAnimateCfg").size(), 166u);
  EXPECT_EQ(T("AnimateEffPosOffsetCfg").size(), 36u);
  // The range 1000 to 1035 has room for exactly 36 ids, the same number as the rows. The default
  // of -1 makes a row without x fail.
  for (const auto& [id, offset] : T("AnimateEffPosOffsetCfg").items()) {
    EXPECT_TRUE(std::stoi(id) >= 1000 && std::stoi(id) <= 1035) << id;
    EXPECT_EQ(offset.value("x", -1), 0) << id;
  }
  EXPECT_EQ(T("RoleModelHeadPosOffsetCfg").size(), 13u);
}

TEST_F(ShippedAnimateCfg, FrameCountsAndOffsetsByRow) {
  const struct {
    const char* table;
    int id;
    const char* field;
    int value;
  } rows[] = {
      {"EffectAnimateCfg", 1, "totalframe", 8},      {"EffectAnimateCfg", 11, "totalframe", 25},
      {"EffectAnimateCfg", 25, "totalframe", 26},    {"EffectAnimateCfg", 31, "totalframe", 36},
      {"EffectAnimateCfg", 124, "totalframe", 3},    {"EffectAnimateCfg", 129, "totalframe", 1},
      {"EffectAnimateCfg", 406, "totalframe", 8},    {"EffectAnimateCfg", 1035, "totalframe", 8},
      {"EffectAnimateCfg", 10060, "totalframe", 11}, {"EffectAnimateCfg", 10210, "totalframe", 5},
      {"EffectAnimateCfg", 53, "totalframe", -1},    {"EffectAnimateCfg", 61, "totalframe", -1},
      {"EffectAnimateCfg", 10070, "totalframe", -1}, {"AnimateEffPosOffsetCfg", 1000, "y", 72},
      {"AnimateEffPosOffsetCfg", 1002, "y", 65},     {"AnimateEffPosOffsetCfg", 1029, "y", 75},
      {"AnimateEffPosOffsetCfg", 1030, "y", 20},     {"AnimateEffPosOffsetCfg", 1035, "x", 0},
      {"AnimateEffPosOffsetCfg", 1036, "y", -1},     {"AnimateEffPosOffsetCfg", 510, "y", -1},
      {"RoleModelHeadPosOffsetCfg", 20010, "y", 20}, {"RoleModelHeadPosOffsetCfg", 20050, "y", 50},
      {"RoleModelHeadPosOffsetCfg", 20130, "y", 40}, {"RoleModelHeadPosOffsetCfg", 20140, "y", -1},
  };
  for (const auto& r : rows) EXPECT_EQ(Field(r.table, r.id, r.field), r.value) << r.table << " " << r.id;
}

}  // namespace
