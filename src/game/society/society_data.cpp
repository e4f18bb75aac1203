/*
 * Searches the two lists linearly by exact name or by role id, with the first match winning.
 */
#include "game/society/society_data.h"

#include <algorithm>

namespace {
// The pointer refers into the vector and dies when SetFriendList or SetBlackList replaces that
// list.
const SocietyRole* Find(const std::vector<SocietyRole>& list, std::string_view name) {
  auto it = std::find_if(list.begin(), list.end(), [name](const SocietyRole& r) { return r.name == name; });
  return it == list.end() ? nullptr : &*it;
}
}  // namespace

// An empty name is refused first, so a stored role with an empty name cannot match it.
bool SocietyData::IsInBlackList(std::string_view name) const { return !name.empty() && Find(blacklist_, name); }

bool SocietyData::IsInFriendList(std::string_view name) const { return !name.empty() && Find(friends_, name); }

std::optional<std::int64_t> SocietyData::GetFriendIdByName(std::string_view name) const {
  const SocietyRole* r = Find(friends_, name);
  if (!r) return std::nullopt;
  return r->role_id;
}

const SocietyRole* SocietyData::GetOneFriendDataByRoleId(std::int64_t role_id) const {
  auto it =
      std::find_if(friends_.begin(), friends_.end(), [role_id](const SocietyRole& r) { return r.role_id == role_id; });
  return it == friends_.end() ? nullptr : &*it;
}
