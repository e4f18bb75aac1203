#pragma once
// The account and main-role records.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/singleton_slot.h"

// One role of the account as the role list gives it; the selection window reads the rest.
struct RoleListEntry {
  std::int64_t role_id = 0;
  std::string role_name;  // with its server prefix
  int prof = 0;
  int sex = 0;
  int avatar = 0;  // head number; the head picture is avatar + sex
  int level = 0;
  int circle = 0;
};

// Account types as the web verify numbers them.
inline constexpr int PLAT_ACCOUNT_TYPE_COMMON = 0;
inline constexpr int PLAT_ACCOUNT_TYPE_TEST = 1;

class UserVo {
 public:
  // The data-cache key under which the current role survives a restart.
  static constexpr const char* kNowRoleKey = "SET_NOW_ROLE";

  std::string plat_name;  // the account name as typed or given by the channel
  bool plat_is_verify = false;
  int plat_account_type = PLAT_ACCOUNT_TYPE_COMMON;
  int plat_fcm = 0;  // anti-addiction flag of the platform user record
  std::int64_t plat_login_time = 0;
  // Never logged; kept only for the login request.
  std::string plat_session_key;
  int user_age = 0;
  int plat_server_id = 0;
  std::string plat_server_name;
  int real_server_id = 0;
  int merge_id = 0;
  int cross_server_id = 0;
  std::int64_t open_time = 0;  // epoch seconds
  std::int64_t account_id = 0;
  std::int64_t cur_role_id = 0;
  std::vector<RoleListEntry> role_list;
  int scene_id = 0;
  std::string fill_pay_url;
  bool is_creating_role = false;

  void ClearRoleList() { role_list.clear(); }
  // A role already listed is replaced.
  void AddRole(RoleListEntry role);
  void RemoveRole(std::int64_t role_id);
  const std::vector<RoleListEntry>& GetRoleList() const { return role_list; }

  // Makes the role current and keeps its id in the data cache.
  void SetNowRole(std::int64_t role_id);
  // 0 when none.
  std::int64_t GetNowRole() const { return cur_role_id; }
  void SetIsCreatingRole(bool v) { is_creating_role = v; }

  // Server id -> (open-day limit, level limit); the key 1000000 stands for every other server.
  static constexpr int kAnyServer = 1000000;
  void SetCreateRoleLimitInfo(std::map<int, std::pair<int, int>> limits) { create_role_limits_ = std::move(limits); }
  // (day limit, level limit) of the current server; (0, 0) is no limit.
  std::pair<int, int> GetCreateRoleLimitInfo() const;

 private:
  std::map<int, std::pair<int, int>> create_role_limits_;
};

// The main role as the client knows it.
struct MainRoleVo {
  std::string name;
  int scene_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  std::map<int, std::int64_t> attrs;  // OBJ_ATTR key -> value
};

class GameVoManager : public Singleton<GameVoManager, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GameVoManager]:Attempt to create singleton twice!";

  UserVo& GetUserVo() { return user_vo_; }
  MainRoleVo& GetMainRoleVo() { return main_role_vo_; }

 private:
  UserVo user_vo_;
  MainRoleVo main_role_vo_;
};
