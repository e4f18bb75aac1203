/*
 * Maintains the account's role list, current role and identity-number marker, and reads role
 * attributes. The data cache and share store can be null: SetNowRole then changes only the field
 * in memory, and the marker reads as empty and is not saved. Role attributes sit in one map, and
 * the named readers go through GetAttr, which falls back to DefaultAttr.
 */
#include "game/common/game_vo_manager.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/http/sign.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/store.h"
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
  // Maps each role id to its index in role_list, so a repeated id overwrites the earlier entry in
  // its place without a search of the list. Ids 5, 7, 5 leave two entries: the second 5, then 7.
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
  // A server's own row wins over the shared one.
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

namespace {
std::string IdCardKey(const std::string& account) { return account + "id_card_mark"; }
}  // namespace

std::string UserVo::GetUserIdCardInfo() const {
  engine::ShareStore* store = engine::Services::Get().share_store;
  return store ? store->GetStringForKey(IdCardKey(plat_name)) : std::string();
}

void UserVo::SaveUserIdCardInfo(std::string_view number) {
  engine::ShareStore* store = engine::Services::Get().share_store;
  if (!store || number.empty()) return;
  // The account name goes into both the key and the hash, so plat_name has to be set before saving
  // or reading.
  store->SetStringForKey(IdCardKey(plat_name), Sign::Sha256Hex(plat_name + "#" + std::string(number)));
}

UserVo::IdCardCheck UserVo::GetIDCardValidate(std::string_view number) {
  auto refuse = [](const char* why) { return IdCardCheck{false, why}; };
  // The length comes first because the fixed indexes below, up to 17, rely on it.
  if (number.size() != 18) return refuse("请输入18位身份证号码");
  for (std::size_t i = 0; i < 17; ++i)
    if (number[i] < '0' || number[i] > '9') return refuse("身份证号码格式不正确");
  const char last = number[17];
  if (!(last >= '0' && last <= '9') && last != 'x') return refuse("身份证号码格式不正确");
  auto digits = [&](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (number[i] - '0');
    return v;
  };
  // Characters 6 to 13 hold the birth date as year, month and day. For 19900229 the day is 29 but
  // the limit is 28, since 1990 is not a leap year, so the number is refused.
  const int year = digits(6, 4), month = digits(10, 2), day = digits(12, 2);
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month range is tested before kDays is read, which keeps the index within 0 to 11.
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] + (month == 2 && leap ? 1 : 0))
    return refuse("身份证号码中的出生日期不正确");
  static constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  for (std::size_t i = 0; i < 17; ++i) sum += (number[i] - '0') * kWeights[i];
  static constexpr char kCheck[] = "10x98765432";
  // The remainder picks the expected last character: a sum of 167 leaves 2, so it must be "x",
  // while a sum of 165 leaves 0 and calls for "1".
  if (kCheck[sum % 11] != last) return refuse("身份证号码校验不正确");
  return {true, {}};
}
