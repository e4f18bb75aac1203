/*
 * Turns the startup configuration's server list into the tabs and labels of the login window.
 * VisibleServers picks the entries an account may see, GroupServers cuts them into tabs and writes
 * name prefixes into the entries, and GroupLabel and ServerDisplayName then word the result. The
 * order matters, because ServerDisplayName chooses its form from the prefix that grouping left
 * behind. GroupLabel should get the same rows that did the cutting, or its labels will not match
 * the tabs.
 */
#include "game/login/server_list.h"

#include <algorithm>
#include <limits>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/services.h"
#include "game/common/language.h"
#include "game/login/login_consts.h"

namespace {
constexpr bool IsReviewId(int id) { return id >= 1501 && id <= 2000; }

// The three numbers are required because the cutting and the prefixes calculate with them. A wrong
// type in the label, prefix or switch only leaves that field empty or false.
std::optional<ServerGroupRow> ReadRow(const nlohmann::json& r) {
  if (!r.is_array() || r.size() < 6) return std::nullopt;
  const auto max_id = NumberAs<int>(r[0], "max_id");
  const auto id_offset = NumberAs<int>(r[3], "id_offset");
  const auto area_id = NumberAs<int>(r[5], "area_id");
  if (!max_id || !id_offset || !area_id) return std::nullopt;
  ServerGroupRow row;
  row.max_id = *max_id;
  if (r[1].is_string()) row.label = r[1].get<std::string>();
  if (r[2].is_string()) row.prefix = r[2].get<std::string>();
  row.id_offset = *id_offset;
  row.show_prefix = r[4].is_boolean() && r[4].get<bool>();
  row.area_id = *area_id;
  return row;
}
}  // namespace

bool ReadOnlyShowNewAreaServer(std::string_view path) {
  const engine::FileSystem* fs = engine::Services::Get().files;
  if (!fs) fs = engine::FileSystem::Current();
  const std::optional<std::string> text = fs && !path.empty() ? fs->ReadSearchText(path) : std::nullopt;
  if (!text) return false;
  // With exceptions turned off, a parse failure gives a discarded value, which is not an object
  // and so lands in the malformed branch below.
  const nlohmann::json cfg = nlohmann::json::parse(*text, nullptr, false);
  const auto it = cfg.is_object() ? cfg.find("IsOnlyShowNewAreaServer") : cfg.end();
  if (!cfg.is_object() || (it != cfg.end() && !it->is_boolean())) {
    if (engine::logging::FirstTime("agentres config " + std::string(path)))
      ErrorLog("[LoginView] ", path, " is not a record of switches; every area is listed");
    return false;
  }
  // A missing switch is a normal case and reads as false without a log line.
  return it != cfg.end() && it->get<bool>();
}

std::optional<std::vector<ServerGroupRow>> GetSortListCfg(std::string_view spid) {
  TablePtr table = NamedTables::Get("ClientServerListSortCfg");
  if (!table || !table->is_array()) return std::nullopt;
  for (const auto& set : *table) {
    if (!set.is_array() || set.size() < 2 || !set[0].is_array() || !set[1].is_array()) continue;
    const bool named = std::any_of(set[0].begin(), set[0].end(), [spid](const nlohmann::json& c) {
      return c.is_string() && c.get<std::string>() == spid;
    });
    if (!named) continue;
    // A matching set ends the search even if all its rows are bad. The empty list returned then
    // still differs from nullopt: GroupServers puts all ordinary servers in one tab instead of
    // cutting by a fixed size.
    std::vector<ServerGroupRow> rows;
    for (const auto& r : set[1]) {
      if (auto row = ReadRow(r)) rows.push_back(std::move(*row));
      else Log("ClientServerListSortCfg: bad row skipped");
    }
    return rows;
  }
  return std::nullopt;
}

int EffectiveOffset(int server_offset) { return server_offset >= 1500 ? 0 : server_offset; }

std::map<int, ServerEntry> VisibleServers(const StartupConfig& cfg, bool test_account) {
  const int offset = EffectiveOffset(cfg.server_offset);
  std::map<int, ServerEntry> out;
  // The map orders the entries by id, and emplace keeps the first of two entries that share one.
  // With an offset of 100, server 100 is hidden and 101 is shown.
  for (const ServerEntry& e : cfg.server_list)
    if (test_account || (e.flag != 4 && e.id > offset)) out.emplace(e.id, e);
  return out;
}

// Writes into `servers` as well as returning tabs: prefixes, and with rows also areas, are set on
// the caller's entries. The tabs hold copies, so later changes to the map do not reach them.
std::vector<ServerGroup> GroupServers(std::map<int, ServerEntry>& servers,
                                      const std::optional<std::vector<ServerGroupRow>>& rows,
                                      const std::function<bool(int)>& has_role, bool audit_build, bool only_new_area) {
  std::vector<ServerEntry*> ordinary, review;
  ServerGroup has_role_group{kGroupHasRole, {}}, recommend_group{kGroupRecommend, {}};
  for (auto& [id, e] : servers) {
    if (IsReviewId(id)) {
      // An empty prefix, unlike an unset one, makes ServerDisplayName show the bare name.
      e.show_name_pre = "";
      review.push_back(&e);
      continue;
    }
    ordinary.push_back(&e);
  }
  std::sort(ordinary.begin(), ordinary.end(), [](auto* a, auto* b) { return a->id < b->id; });
  std::sort(review.begin(), review.end(), [](auto* a, auto* b) { return a->id > b->id; });

  std::vector<ServerGroup> closed;
  // Runs parallel to `closed`, so an area is pushed only when close() really added a group.
  std::vector<int> first_area;  // area of each closed group's first server
  // Groups fill from their lowest id up and are shown from their highest down.
  auto close = [&closed](ServerGroup& current) {
    // Rows that match no server produce no empty tab.
    if (current.servers.empty()) return false;
    std::reverse(current.servers.begin(), current.servers.end());
    closed.push_back(std::move(current));
    current = ServerGroup{};
    return true;
  };
  if (rows) {
    // Past the last row, one row takes every remaining server.
    const ServerGroupRow fallback{std::numeric_limits<int>::max(), "", "", 1500, false, 0};
    std::size_t row_index = 0;
    int highest_area = 0;
    ServerGroup current;
    int current_area = 0;
    // Each turn either places a server or moves on to the next row, so the index advances only on
    // a match. With max_id 10 and 20, servers 3, 12 and 25 land in the first row, the second row
    // and the fallback. The rows must therefore rise by max_id.
    for (std::size_t i = 0; i < ordinary.size();) {
      ServerEntry& e = *ordinary[i];
      const ServerGroupRow& row = row_index < rows->size() ? (*rows)[row_index] : fallback;
      // May be written several times for one server; the row that finally takes it has the last
      // word.
      e.area_id = row.area_id;
      highest_area = std::max(highest_area, row.area_id);
      if (e.id <= row.max_id) {
        // With prefix "S" and id_offset 100, server 105 gets "S5".
        e.show_name_pre = row.show_prefix ? row.prefix + std::to_string(e.id - row.id_offset) : std::string();
        // The group's first server is its lowest: the walk goes up.
        if (current.servers.empty()) current_area = e.area_id;
        current.servers.push_back(e);
        ++i;
        continue;
      }
      if (close(current)) first_area.push_back(current_area);
      ++row_index;
    }
    if (close(current)) first_area.push_back(current_area);
    // Needs the full walk first, since the highest area is known only at its end. The has-role and
    // recommended tabs are built from `servers` and so still list servers of older areas.
    if (only_new_area) {
      std::vector<ServerGroup> kept;
      for (std::size_t g = 0; g < closed.size(); ++g)
        if (first_area[g] >= highest_area) kept.push_back(std::move(closed[g]));
      closed = std::move(kept);
    }
  } else {
    ServerGroup current;
    // Without rows the prefix is not touched here, and the tabs are cut at a fixed count.
    for (ServerEntry* e : ordinary) {
      current.servers.push_back(*e);
      if (static_cast<int>(current.servers.size()) == LOGIN_SEVER_GROUP) close(current);
    }
    close(current);
  }
  // Copies for the special groups, taken after the prefixes were written.
  for (const auto& [id, e] : servers) {
    // A server can appear in both special tabs and in its plain one. These two run from the lowest
    // id up, following the map.
    if (IsReviewId(id)) continue;
    if (has_role && has_role(id)) has_role_group.servers.push_back(e);
    if (e.flag == 1) recommend_group.servers.push_back(e);
  }
  std::vector<ServerGroup> out;
  if (!has_role_group.servers.empty()) out.push_back(std::move(has_role_group));
  if (!recommend_group.servers.empty()) out.push_back(std::move(recommend_group));
  if (audit_build && !review.empty()) {
    ServerGroup g{kGroupReview, {}};
    for (ServerEntry* e : review) g.servers.push_back(*e);
    out.push_back(std::move(g));
  }
  // `closed` was filled from low ids to high, so it is walked backwards.
  for (auto it = closed.rbegin(); it != closed.rend(); ++it) out.push_back(std::move(*it));
  return out;
}

std::string GroupLabel(const ServerGroup& group, const std::optional<std::vector<ServerGroupRow>>& rows,
                       int server_offset) {
  if (group.marker == kGroupHasRole) return "已有角色";
  if (group.marker == kGroupRecommend) return Language::Text("Login", "TuiJian");
  if (group.marker == kGroupReview) return "IOS服";
  if (group.servers.empty()) return {};
  // The ends are searched for, so the label does not depend on the order inside the group.
  int low = group.servers.front().id, high = low;
  for (const ServerEntry& e : group.servers) {
    low = std::min(low, e.id);
    high = std::max(high, e.id);
  }
  // The first row reaching the highest id is the one that took the group. A fallback group lies
  // past all rows and gets the id range below.
  if (rows) {
    for (const ServerGroupRow& row : *rows)
      if (row.max_id >= high) return row.label;
  }
  const int offset = EffectiveOffset(server_offset);
  // With an offset of 100, ids 101 to 120 are labelled 1 to 20, and 1503 becomes 3.
  auto shown = [offset](int id) {
    if (id < 1500 && id > offset) return id - offset;
    if (id > 1500 && id < 2000) return id - 1500;
    return id;
  };
  const std::string fu = Language::Text("Login", "Fu");
  low = shown(low);
  high = shown(high);
  if (low == high) return std::to_string(low) + fu;
  return std::to_string(low) + "-" + std::to_string(high) + fu;
}

std::string ServerDisplayName(const ServerEntry& entry) {
  const std::string fu = Language::Text("Login", "Fu");
  // Unset means that no group row applied, so the id stands in for the prefix.
  if (!entry.show_name_pre) return std::to_string(entry.id) + fu + "-" + entry.name;
  if (entry.show_name_pre->empty()) return entry.name;
  return *entry.show_name_pre + fu + "-" + entry.name;
}
