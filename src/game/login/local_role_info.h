#pragma once
// The roles this device has seen per account and server, so the server list can offer the
// servers where the player already has a role. The share store keeps them as a JSON list, so
// any role name survives; the text form (a head, then one piece per role, "|"-separated; a
// piece is "key=value" pairs joined by ";": i id, p profession, l level, n name, s sex) is
// built only for its readers, with the separators in names replaced.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/game_vo_manager.h"

struct LocalRole {
  std::int64_t id = 0;
  int prof = 0;
  int level = 0;
  std::string name;
  std::optional<int> sex;
};

std::string EncodeRoleLocalInfo(const std::vector<RoleListEntry>& roles);
std::vector<LocalRole> DecodeRoleLocalInfo(std::string_view text);

// Kept in the device's share store under the account name and the server id.
void SaveRoleLocalInfo(int server_id, const std::vector<RoleListEntry>& roles);
// The stored roles (an older text value is read as the text form).
std::vector<LocalRole> LoadRoleLocalInfo(int server_id);
// The text form of the stored roles.
std::string GetRoleLocalInfo(int server_id);
bool HasRoleLocalInfo(int server_id);
// The servers HasRoleLocalInfo answers true for, read at once.
std::set<int> ServersWithRoleLocalInfo();

// The role last logged in on the server from this device (0 when none), kept beside its roles.
void SetNearLoginId(int server_id, std::int64_t role_id);
std::int64_t GetNearLoginId(int server_id);
// The role of that id among the stored ones, else the first; null when there is none.
const LocalRole* NearLoginRole(const std::vector<LocalRole>& roles, std::int64_t near_id);
