#include "game/common/game_vo_manager.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/platform/data_cache.h"
#include "engine/services.h"
#include "game/common/obj_attr.h"
#include "game/common/random_name.h"

std::string UserVo::RandomName(int sex) { return ::RandomName(sex); }

void UserVo::AddRole(RoleListEntry role) {
  for (RoleListEntry& r : role_list) {
    if (r.role_id == role.role_id) {
      r = std::move(role);
      return;
    }
  }
  role_list.push_back(std::move(role));
}

void UserVo::SetRoleList(std::vector<RoleListEntry> roles) {
  role_list.clear();
  role_list.reserve(roles.size());
  std::unordered_map<std::int64_t, std::size_t> at;
  at.reserve(roles.size());
  for (RoleListEntry& r : roles) {
    auto [it, added] = at.emplace(r.role_id, role_list.size());
    if (added) role_list.push_back(std::move(r));
    else role_list[it->second] = std::move(r);
  }
}

void UserVo::RemoveRole(std::int64_t role_id) {
  role_list.erase(std::remove_if(role_list.begin(), role_list.end(),
                                 [role_id](const RoleListEntry& r) { return r.role_id == role_id; }),
                  role_list.end());
}

void UserVo::SetNowRole(std::int64_t role_id) {
  cur_role_id = role_id;
  if (engine::DataCache* cache = engine::Services::Get().data_cache) cache->Set(kNowRoleKey, std::to_string(role_id));
}

std::pair<int, int> UserVo::GetCreateRoleLimitInfo() const {
  auto it = create_role_limits_.find(plat_server_id);
  if (it == create_role_limits_.end()) it = create_role_limits_.find(kAnyServer);
  return it == create_role_limits_.end() ? std::pair<int, int>{0, 0} : it->second;
}

std::int64_t DefaultAttr(int key) {
  if (key == OBJ_ATTR::CREATURE_LEVEL) return 1;
  if (key == OBJ_ATTR::ENTITY_ID) return -1;
  return 0;
}

std::int64_t RoleVo::GetAttr(int key) const {
  auto it = attrs.find(key);
  return it == attrs.end() ? DefaultAttr(key) : it->second;
}

int RoleVo::level() const { return static_cast<int>(GetAttr(OBJ_ATTR::CREATURE_LEVEL)); }
std::int64_t RoleVo::hp() const { return GetAttr(OBJ_ATTR::CREATURE_HP); }
std::int64_t RoleVo::max_hp() const { return GetAttr(OBJ_ATTR::CREATURE_MAX_HP); }
int RoleVo::prof() const { return static_cast<int>(GetAttr(OBJ_ATTR::ACTOR_PROF)); }
int RoleVo::sex() const { return static_cast<int>(GetAttr(OBJ_ATTR::ACTOR_SEX)); }
