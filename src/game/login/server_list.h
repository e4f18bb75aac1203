#pragma once
// The login window's server list: which servers an account sees, how they are cut into tabs
// and how entries and tabs are labelled.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/startup_config.h"

// One row of a channel's group table: {max_id, label, prefix, id_offset, show_prefix, area_id}.
struct ServerGroupRow {
  int max_id = 0;
  std::string label;
  std::string prefix;
  int id_offset = 0;
  bool show_prefix = false;
  int area_id = 0;
};

// The rows of the first channel set of ClientServerListSortCfg that names the channel code.
std::optional<std::vector<ServerGroupRow>> GetSortListCfg(std::string_view spid);

// The channel's switch `IsOnlyShowNewAreaServer` from its resource table (a JSON record at
// `path`, looked for in the download folder first, then the package); false without the file,
// and false with one log line when the file or the switch is malformed.
bool ReadOnlyShowNewAreaServer(std::string_view path);

// A tab: marker 0 for a plain group, else kGroupHasRole, kGroupRecommend or kGroupReview.
struct ServerGroup {
  int marker = 0;
  std::vector<ServerEntry> servers;
};

// An offset of 1500 or more counts as 0.
int EffectiveOffset(int server_offset);

// Test accounts see every server; others those whose flag is not 4 and whose id is above the
// offset.
std::map<int, ServerEntry> VisibleServers(const StartupConfig& cfg, bool test_account);

// The tabs top to bottom: has-role, recommended, review (store-review builds), then the plain
// groups from the highest ids down, each from its highest id down.
std::vector<ServerGroup> GroupServers(std::map<int, ServerEntry>& servers,
                                      const std::optional<std::vector<ServerGroupRow>>& rows,
                                      const std::function<bool(int)>& has_role, bool audit_build, bool only_new_area);

std::string GroupLabel(const ServerGroup& group, const std::optional<std::vector<ServerGroupRow>>& rows,
                       int server_offset);

// Id, server word, "-" and name; the bare name with an empty prefix; else prefix, word, "-", name.
std::string ServerDisplayName(const ServerEntry& entry);
