#pragma once
// The roles this device has seen per account and server, so the server list can offer the
// servers where the player already has a role. The text: a head, then one piece per role,
// "|"-separated; a piece is "key=value" pairs joined by ";" (i id, p profession, l level,
// n name, s sex).
#include <cstdint>
#include <optional>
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
std::string GetRoleLocalInfo(int server_id);
bool HasRoleLocalInfo(int server_id);
