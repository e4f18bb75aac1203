/*
 * Groups server entries as a login server list does and checks the order, labels and names,
 * without opening a window. Most cases build a map with Servers, pass it to GroupServers with or
 * without channel rows, and feed the resulting groups to GroupLabel. GroupServers also writes into
 * the map it is given (area_id, show_name_pre), so display names are read from the map after the
 * grouping. Channel rows come from NamedTables, which outlives a test: each case that installs its
 * own table takes it out again at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "config/config_env.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "game/common/language.h"
#include "game/login/login_consts.h"
#include "game/login/server_list.h"

namespace {
// Every entry is named "s", so a display name shows exactly what was put in front of it. The map
// holds ids in ascending order; the descending order expected below is therefore the grouping's
// work.
std::map<int, ServerEntry> Servers(std::vector<std::pair<int, int>> id_flags) {
  std::map<int, ServerEntry> out;
  for (auto [id, flag] : id_flags) {
    ServerEntry e;
    e.id = id;
    e.flag = flag;
    e.name = "s";
    out[id] = e;
  }
  return out;
}

// The server word, as the language table (or its stand-in) gives it.
std::string Fu() { return Language::Text("Login", "Fu"); }

// Keeps the group's own order, so a comparison checks the sequence as well as the members.
std::vector<int> Ids(const ServerGroup& g) {
  std::vector<int> ids;
  for (const ServerEntry& e : g.servers) ids.push_back(e.id);
  return ids;
}
}  // namespace

TEST(ServerList, GroupsOfTenWithoutChannelRows) {
  std::vector<std::pair<int, int>> list;
  // 23 ids fill two blocks of ten and leave 21 to 23 as a short one.
  for (int id = 1; id <= 23; ++id) list.push_back({id, id == 5 ? 1 : 2});
  list.push_back({1600, 2});
  auto servers = Servers(list);
  auto groups = GroupServers(
      servers, std::nullopt, [](int id) { return id == 7; }, false, false);
  // The has-role group, the recommended group, then 23-21, 20-11 and 10-1. Server 1600 adds no
  // sixth group while the review switch is off.
  ASSERT_EQ(groups.size(), 5u);
  EXPECT_EQ(groups[0].marker, kGroupHasRole);
  EXPECT_EQ(Ids(groups[0]), std::vector<int>{7});
  EXPECT_EQ(groups[1].marker, kGroupRecommend);
  EXPECT_EQ(Ids(groups[2]), (std::vector<int>{23, 22, 21}));
  EXPECT_EQ(Ids(groups[3]).front(), 20);
  // Server 7 is listed here as well as in the has-role group: that group repeats a server and does
  // not move it.
  EXPECT_EQ(Ids(groups[4]), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(GroupLabel(groups[4], std::nullopt, 0), "1-10" + Fu());
  // The label ends at the highest server present, not at the end of its block of ten: 21 - 20 = 1
  // and 23 - 20 = 3.
  EXPECT_EQ(GroupLabel(groups[2], std::nullopt, 20), "1-3" + Fu());  // offset taken off
  EXPECT_EQ(GroupLabel(groups[0], std::nullopt, 0), "已有角色");
  // The store-review build adds the review servers.
  auto again = Servers(list);
  // The role check may be null.
  auto audit = GroupServers(again, std::nullopt, nullptr, true, false);
  EXPECT_EQ(audit[1].marker, kGroupReview);
  EXPECT_EQ(GroupLabel(audit[1], std::nullopt, 0), "IOS服");
  EXPECT_EQ(again[1600].show_name_pre, std::string());
}

TEST(ServerList, ChannelRowsCutTabsLabelAndPrefix) {
  // A row starts with the last id it covers, its label, a name prefix and the number taken off the
  // id in that prefix; its last value is the area. The "zz1" entry comes first, so a lookup that
  // ignored the code would return one row instead of three.
  NamedTables::Set("ClientServerListSortCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([
    [["zz1"], [[10, "other", "", 0, false, 1]]],
    [["dev"], [[100, "甲1-100区", "", 0, false, 1], [200, "甲101-200区", "S", 100, true, 1],
               [2100, "乙1-100区", "", 2000, false, 2]]]
  ])")));
  auto rows = GetSortListCfg("dev");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_FALSE(GetSortListCfg("nope").has_value());
  auto servers = Servers({{50, 2}, {60, 2}, {150, 2}, {2050, 2}, {3000, 2}});
  auto groups = GroupServers(servers, rows, nullptr, false, false);
  // Highest ids first: 3000 past every row, 2050 under the row ending at 2100, 150 under 200, and
  // 50 with 60 under 100.
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(Ids(groups[0]), std::vector<int>{3000});  // past the last row
  EXPECT_EQ(Ids(groups[3]), (std::vector<int>{60, 50}));
  EXPECT_EQ(GroupLabel(groups[3], rows, 0), "甲1-100区");
  EXPECT_EQ(GroupLabel(groups[1], rows, 0), "乙1-100区");
  EXPECT_EQ(GroupLabel(groups[0], rows, 0), "3000" + Fu());
  // "S" followed by 150 - 100 = 50.
  EXPECT_EQ(servers[150].show_name_pre, "S50");
  EXPECT_EQ(ServerDisplayName(servers[150]), "S50" + Fu() + "-s");
  EXPECT_EQ(ServerDisplayName(servers[50]), "s");
  EXPECT_EQ(servers[2050].area_id, 2);
  // Only the newest area.
  auto again = Servers({{50, 2}, {2050, 2}});
  // Server 2050 lies in area 2 and server 50 in area 1, so only the former is kept.
  auto newest = GroupServers(again, std::vector<ServerGroupRow>(rows->begin(), rows->end()), nullptr, false, true);
  ASSERT_EQ(newest.size(), 1u);
  EXPECT_EQ(Ids(newest[0]), std::vector<int>{2050});
  NamedTables::Set("ClientServerListSortCfg", nullptr);
  // This entry never went through GroupServers, so its name is led by its plain id, unlike server
  // 50 above, which shows its name alone.
  ServerEntry bare;
  bare.id = 9;
  bare.name = "n";
  EXPECT_EQ(ServerDisplayName(bare), "9" + Fu() + "-n");
}

TEST(ServerList, VisibilityByAccountAndOffset) {
  StartupConfig cfg;
  for (auto [id, flag] : std::vector<std::pair<int, int>>{{1, 2}, {2, 4}, {3, 2}}) {
    ServerEntry e;
    e.id = id;
    e.flag = flag;
    cfg.server_list.push_back(e);
  }
  // Holds cfg by reference, so each call sees the offset set just before it.
  auto ids = [&cfg](bool test_account) {
    std::vector<int> out;
    for (const auto& [id, e] : VisibleServers(cfg, test_account)) out.push_back(e.id);
    return out;
  };
  cfg.server_offset = 1;
  EXPECT_EQ(ids(false), std::vector<int>{3}) << "2 hidden by its flag, 1 by the offset";
  EXPECT_EQ(ids(true), (std::vector<int>{1, 2, 3})) << "a test account sees every server";
  // Taken literally, 1500 would hide all three servers; only the flag of server 2 still hides one.
  cfg.server_offset = 1500;  // counts as none
  EXPECT_EQ(ids(false), (std::vector<int>{1, 3}));
}

TEST(ServerList, LargeListsAndIdsBeyondEveryRow) {
  NamedTables::Set("ClientServerListSortCfg", std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([
    [["dev"], [[100, "甲", "", 0, false, 1], [100000, "乙", "", 0, false, 2]]]
  ])")));
  auto rows = GetSortListCfg("dev");
  ASSERT_TRUE(rows.has_value());
  std::vector<std::pair<int, int>> list;
  for (int id = 1; id <= 5000; ++id) list.push_back({id, 2});
  // Ids past the last row, up to the largest an id can be, go to one last group.
  list.push_back({2000000000, 2});
  // The largest 32-bit int: arithmetic going one past it would overflow, and counting through
  // every id up to it would take over two thousand million rounds.
  list.push_back({2147483647, 2});
  auto servers = Servers(list);
  auto groups = GroupServers(servers, rows, nullptr, false, false);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(Ids(groups[0]), (std::vector<int>{2147483647, 2000000000}));
  // 101 to 5000 is 4900 ids, so 500 are left out.
  ASSERT_EQ(groups[1].servers.size(), 4400u);  // 101 to 5000 but the review ids
  EXPECT_EQ(groups[1].servers.front().id, 5000);
  EXPECT_EQ(groups[1].servers.back().id, 101);
  // Ascending when walked from the back means descending from the front.
  EXPECT_TRUE(std::is_sorted(groups[1].servers.rbegin(), groups[1].servers.rend(),
                             [](const ServerEntry& a, const ServerEntry& b) { return a.id < b.id; }));
  EXPECT_EQ(Ids(groups[2]).size(), 100u);
  EXPECT_EQ(servers[2147483647].area_id, 0);
  NamedTables::Set("ClientServerListSortCfg", nullptr);
}

namespace {
// Reads the tables from the client's assets in place of hand-written rows; the constructor loads
// them, so they are ready before the test body runs.
class ShippedServerGroups : public ConfigEnv {
 protected:
  ShippedServerGroups() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
};
}  // namespace

TEST_F(ShippedServerGroups, TheDevelopmentCodeKeepsGroupsOfTenAndChannelCodesGetTheirAreas) {
  EXPECT_FALSE(GetSortListCfg("dev").has_value());
  auto first = GetSortListCfg("t01");
  ASSERT_TRUE(first.has_value());
  ASSERT_EQ(first->size(), 21u);
  auto last = GetSortListCfg("t07");
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->size(), 21u);

  std::vector<std::pair<int, int>> list;
  // 1 and 100 are the two ends of one row and 101 starts the next, which catches a boundary that
  // is off by one.
  for (int id : {1, 100, 101, 1301, 1500, 1600, 2001, 2150, 2601}) list.push_back({id, 2});
  auto servers = Servers(list);
  auto groups = GroupServers(servers, first, nullptr, false, false);
  std::vector<std::string> labels;
  for (const ServerGroup& g : groups) labels.push_back(GroupLabel(g, first, 0));
  // Nine ids give seven groups: 2601, 2150, 2001, 1500, 1301, 101, and 100 with 1; 1600 appears in
  // none. Labels repeat because numbering starts again at 1 in each area, so a label alone does
  // not identify a group.
  EXPECT_EQ(labels, (std::vector<std::string>{"2601" + Fu(), "Varn101-200区", "Varn1-100区", "Varn101-200区",
                                              "Varn1-100区", "Varn101-200区", "Varn1-100区"}));
  EXPECT_EQ(servers[1301].area_id, 2);
  EXPECT_EQ(servers[2150].area_id, 3);
  EXPECT_EQ(servers[2601].area_id, 0);  // past the last row
  EXPECT_EQ(ServerDisplayName(servers[2150]), "s");
}
