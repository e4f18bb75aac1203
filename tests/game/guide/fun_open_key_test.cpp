/*
 * Checks how a window and tab name become a key, and how rows of the funopen list become
 * FunOpenCfg entries. Hand-made rows go through ReadFunOpenCfg singly and through ReadFunOpenList
 * as a list. The shipped table is fetched with GetAutoConfig, read by ReadFunOpenList, and each
 * entry is then passed to FunOpenKey to prove that no two share a key. A refused row is an empty
 * optional when read alone and a missing entry plus a log line when read in a list.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/config_env.h"
#include "config/config_manager.h"
#include "engine/log.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/guide/fun_open_key.h"

namespace {

using nlohmann::json;

TEST(FunOpenKey, AWindowWithATabNameKeysBothAndAnyOtherIndexKeysTheWindowAlone) {
  struct Case {
    std::string_view view;
    std::string_view index;
    std::optional<FunOpenKeyPair> key;
  };
  // The window is decisive: with an unknown one there is no key, even if the tab exists. An
  // unknown tab only falls back to the window's own key. Both names match by exact case, so
  // "Role_juwei" is no tab and "role" is no window.
  const Case cases[] = {
      {"Role", "role_juwei", FunOpenKeyPair{"Role", TabIndex::role_juwei}},
      {"Compose", "compose_new_hz", FunOpenKeyPair{"Compose", TabIndex::compose_new_hz}},
      {"Pet", "", FunOpenKeyPair{"Pet", std::nullopt}},
      {"Role", "no_such_tab", FunOpenKeyPair{"Role", std::nullopt}},  // gates the whole window
      {"Role", "Role_juwei", FunOpenKeyPair{"Role", std::nullopt}},
      {"Gift648View", "", FunOpenKeyPair{"Gift648View", std::nullopt}},
      {"NoSuchWindow", "role_juwei", std::nullopt},
      {"", "", std::nullopt},
      {"role", "role_juwei", std::nullopt},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the expected count is that case's own and does not add up
    // over the loop.
    engine::logging::Capture cap;
    EXPECT_EQ(FunOpenKey(c.view, c.index), c.key) << c.view << " " << c.index;
    // Only a missing key writes a line. Falling back from an unknown tab to the whole window is
    // silent, so a misspelt tab leaves no trace in the log.
    EXPECT_EQ(cap.Lines().size(), c.key ? 0u : 1u) << c.view;
  }
  // A pair, so a window whose name ends in digits cannot meet another window's tab.
  EXPECT_NE(FunOpenKey("Role", "role_juwei"), FunOpenKey("Role" + std::to_string(TabIndex::role_juwei), ""));
}

TEST(FunOpenCfgRead, EmptyDaysReadZeroAndMalformedEntriesAreRefused) {
  // A complete valid row; every case below changes one field of it, so a refusal can only come
  // from that field.
  const json base = json::parse(R"({"view_name": "Wing", "index": "", "name": "Wing", "trigger_type": 1,
      "trigger_param": [0, 80], "open_day": "", "openDay2": "", "ui_type": 1, "tab_param": 1, "other_param": 0,
      "spid_not_show": ["t01"]})");
  auto e = ReadFunOpenCfg(base);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->open_day, 0);
  EXPECT_EQ(e->openDay2, 0);
  EXPECT_EQ(e->trigger_param, std::make_pair(0, 80));
  EXPECT_EQ(e->spid_not_show, std::vector<std::string>{"t01"});

  struct Case {
    const char* field;
    json value;  // null: the field removed
    bool reads;
  };
  // The fields that may be left out are openDay2, index, tab_param, spid_not_show and
  // trigger_param; view_name and trigger_type must be there. Being optional does not excuse a
  // wrong type: spid_not_show may be absent, but the bare string "t01" refuses the row. An empty
  // string reads as day 0, yet a single blank is refused.
  const Case cases[] = {
      {"open_day", 7, true},
      {"open_day", " ", false},
      {"open_day", "7", false},  // readers compare it as a number
      {"open_day", 1.5, false},
      {"openDay2", json(), true},
      {"index", json(), true},
      {"tab_param", json(), true},
      {"spid_not_show", json(), true},
      {"spid_not_show", json::parse("[1]"), false},
      {"spid_not_show", "t01", false},
      {"trigger_param", json::parse("[0]"), true},  // missing values read 0
      {"trigger_param", json::parse("[0, 80, 1]"), false},
      {"trigger_param", json::parse("[0, \"80\"]"), false},
      {"trigger_param", 80, false},
      {"trigger_param", json(), true},
      {"view_name", json(), false},
      {"name", 5, false},
      {"ui_type", "1", false},
      {"trigger_type", json(), false},
  };
  for (const Case& c : cases) {
    // A fresh copy each time, so one case's change does not carry over into the next.
    json row = base;
    // A null value is the marker for removing the field, so no case here puts an actual JSON null
    // into a row.
    if (c.value.is_null()) row.erase(c.field);
    else row[c.field] = c.value;
    EXPECT_EQ(ReadFunOpenCfg(row).has_value(), c.reads) << c.field << " = " << c.value.dump();
  }
  // The circle and level a short or absent list reads.
  const struct {
    json param;
    std::pair<int, int> want;
  } shorts[] = {{json::parse("[2]"), {2, 0}}, {json::array(), {0, 0}}, {json(), {0, 0}}};
  for (const auto& c : shorts) {
    json row = base;
    // An empty array is stored in the row, while null removes the field; both must read {0, 0}. A
    // one-item list fills from the front, so [2] gives circle 2 and level 0.
    if (c.param.is_null()) row.erase("trigger_param");
    else row["trigger_param"] = c.param;
    auto read = ReadFunOpenCfg(row);
    ASSERT_TRUE(read) << c.param.dump();
    EXPECT_EQ(read->trigger_param, c.want) << c.param.dump();
  }
  engine::logging::Capture cap;
  // The bad row sits between two good ones: it is dropped, its neighbours are kept, and counting
  // from 1 it is reported as row 2.
  json record = {{"funopen_list", json::array({base, 5, base})}};
  EXPECT_EQ(ReadFunOpenList(record).size(), 2u);
  EXPECT_EQ(cap.Count("funopen_list row 2 skipped"), 1u);
  EXPECT_TRUE(ReadFunOpenList(json::object()).empty());
  // The second line comes from the object without a funopen_list, which reads as an empty list but
  // is reported.
  EXPECT_EQ(cap.Lines().size(), 2u);
}

class ShippedFunOpen : public ConfigEnv {
 protected:
  ShippedFunOpen() : ConfigEnv(CLIENT_ASSETS_DIR) {}

  std::vector<FunOpenCfg> Entries() {
    TablePtr record = mgr.GetAutoConfig(kFunOpenAutoName);
    // Not an ASSERT, because those macros return without a value and this function must return
    // one. A missing table is recorded as a failure and gives an empty list.
    EXPECT_TRUE(record);
    return record ? ReadFunOpenList(*record) : std::vector<FunOpenCfg>{};
  }

  // Built after the ConfigEnv base, so the asset directory has been passed on before the manager
  // exists.
  ConfigManager mgr;
};

TEST_F(ShippedFunOpen, TheTableOpensWithTheGivenRowsInOrder) {
  struct Row {
    const char* view;
    const char* index;
    const char* name;
    int ui_type;
    int tab_param;
    int level;
  };
  const Row head[] = {
      {"Role", "role_juwei", "role_juwei", 2, 1, 240},
      {"Role", "role_zhuansheng", "role_zhuansheng", 2, 1, 300},
      {"Role", "role_lingqi", "role_lingqi", 2, 2, 100},
      {"Role", "role_bagua", "role_bagua", 2, 1, 140},
      {"FuncNoteTip", "", "FuncNoteTip", 1, 1, 200},
      {"Pet", "", "Pet", 1, 1, 22},
      {"Compose", "", "compose_equipment", 1, 1, 50},
      {"Compose", "compose_new_bs", "compose_new_bs", 2, 1, 160},
      {"Compose", "compose_new_hz", "compose_new_hz", 2, 1, 190},
  };
  engine::logging::Capture cap;
  const std::vector<FunOpenCfg> entries = Entries();
  EXPECT_TRUE(cap.Lines().empty());
  // Only these nine leading rows are fixed, in order; the table may go on after them. Fatal,
  // because the loop indexes that many entries.
  ASSERT_GE(entries.size(), std::size(head));
  for (std::size_t i = 0; i < std::size(head); ++i) {
    SCOPED_TRACE(i + 1);
    const FunOpenCfg& e = entries[i];
    const Row& want = head[i];
    EXPECT_EQ(e.view_name, want.view);
    EXPECT_EQ(e.index, want.index);
    EXPECT_EQ(e.name, want.name);
    EXPECT_EQ(e.trigger_type, FunOpenTriggerType::UpLevel);
    EXPECT_EQ(e.trigger_param, std::make_pair(0, want.level));
    EXPECT_EQ(e.ui_type, want.ui_type);
    EXPECT_EQ(e.tab_param, want.tab_param);
    EXPECT_EQ(e.open_day, 0);
    EXPECT_EQ(e.openDay2, 0);
    EXPECT_EQ(e.other_param, 0);
    EXPECT_TRUE(e.spid_not_show.empty());
  }
}

TEST_F(ShippedFunOpen, KeysAreDistinctAndTheNamedLookupsFindTheirEntries) {
  const std::vector<FunOpenCfg> entries = Entries();
  std::set<FunOpenKeyPair> keys;
  // Points into entries, which is constant and outlives the map, so the pointers stay valid.
  std::map<std::string, const FunOpenCfg*> by_name;
  for (const FunOpenCfg& e : entries) {
    SCOPED_TRACE(e.name);
    auto key = FunOpenKey(e.view_name, e.index);
    ASSERT_TRUE(key);
    // One window may have several entries as long as their tabs differ: Compose appears without a
    // tab and again with compose_new_bs.
    EXPECT_TRUE(keys.insert(*key).second) << "key taken twice";
    by_name[e.name] = &e;
    // Holds in both directions: a tab entry must have an index, and an entry of another type must
    // not.
    EXPECT_EQ(e.ui_type == FunOpenUiType::Tab, !e.index.empty());
    if (!e.index.empty()) {
      // A tab entry whose index named no tab would gate its whole window.
      EXPECT_TRUE(TabIndex::IsKnown(e.index)) << e.index;
      // Only tab entries must be named after their index. A whole-window entry may be named
      // freely, as Compose is with "compose_equipment".
      EXPECT_EQ(e.name, e.index);
    }
    EXPECT_EQ(e.trigger_type, FunOpenTriggerType::UpLevel);
    for (const std::string& spid : e.spid_not_show) EXPECT_NE(spid, "dev");  // the dev build sees everything
  }
  for (const char* name : {"role_hunji", "gift648", "MoHunMiBaoView"}) EXPECT_TRUE(by_name.count(name)) << name;
  // Its readers compare open_day with the open-server day as a number.
  TablePtr raw = mgr.GetAutoConfig(kFunOpenAutoName);
  // Looks at the raw rows, because reading turns "" into 0 and hides how the day was written.
  // Starting from false makes an absent role_hunji row fail too.
  bool numeric = false;
  for (const json& row : (*raw)["funopen_list"])
    if (row["name"] == "role_hunji") numeric = row["open_day"].is_number_integer() && row["open_day"] > 0;
  EXPECT_TRUE(numeric);
  // Some shipped rows write their days as "", which reads 0.
  bool empty_day = false;
  for (const json& row : (*raw)["funopen_list"]) empty_day = empty_day || row["open_day"] == "";
  EXPECT_TRUE(empty_day);
}

}  // namespace
