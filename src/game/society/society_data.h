#pragma once
// The player's friend list and blacklist as the server last sent them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

struct SocietyRole {
  std::int64_t role_id = 0;
  std::string name;
  int sex = 0;
  int prof = 0;
  int level = 0;
  std::string guild_name = {};  // empty outside a guild; the initializer keeps shorter brace lists valid
};

namespace SOCIETY_OPERATE_TYPE {
inline constexpr int ADD = 1;
inline constexpr int DELETE = 2;
}  // namespace SOCIETY_OPERATE_TYPE

namespace SOCIETY_RELATION_TYPE {
inline constexpr int FRIEND = 1;
inline constexpr int BLACKLIST = 2;
}  // namespace SOCIETY_RELATION_TYPE

class SocietyData : public Singleton<SocietyData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SocietyData]:Attempt to create singleton twice!";

  void SetFriendList(std::vector<SocietyRole> roles) { friends_ = std::move(roles); }
  void SetBlackList(std::vector<SocietyRole> roles) { blacklist_ = std::move(roles); }
  bool IsInBlackList(std::string_view name) const;
  bool IsInFriendList(std::string_view name) const;
  // The friend's role id; nothing for a name not on the friend list.
  std::optional<std::int64_t> GetFriendIdByName(std::string_view name) const;
  // The friend of that role id; nothing for a role not on the friend list.
  const SocietyRole* GetOneFriendDataByRoleId(std::int64_t role_id) const;
  const std::vector<SocietyRole>& GetBlackList() const { return blacklist_; }
  const std::vector<SocietyRole>& GetFriendList() const { return friends_; }

 private:
  std::vector<SocietyRole> friends_;
  std::vector<SocietyRole> blacklist_;
};
