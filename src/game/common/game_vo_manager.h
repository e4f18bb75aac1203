#pragma once
// The account and main-role records.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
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
  int job_lv = 0;               // job-change level
  std::string guild_name = {};  // empty outside a guild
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
  // The whole list at once, as AddRole of each in order would leave it.
  void SetRoleList(std::vector<RoleListEntry> roles);
  void RemoveRole(std::int64_t role_id);
  const std::vector<RoleListEntry>& GetRoleList() const { return role_list; }

  // Makes the role current and keeps its id in the data cache.
  void SetNowRole(std::int64_t role_id);
  // 0 when none.
  std::int64_t GetNowRole() const { return cur_role_id; }
  void SetIsCreatingRole(bool v) { is_creating_role = v; }
  // A name drawn from the role-name table for the sex (0 male, 1 female); "" when it has none.
  static std::string RandomName(int sex);

  // Server id -> (open-day limit, level limit); the key 1000000 stands for every other server.
  static constexpr int kAnyServer = 1000000;
  void SetCreateRoleLimitInfo(std::map<int, std::pair<int, int>> limits) { create_role_limits_ = std::move(limits); }
  // (day limit, level limit) of the current server; (0, 0) is no limit.
  std::pair<int, int> GetCreateRoleLimitInfo() const;

  // Diamonds recharged this month, as the server last reported them.
  int recharge_zuanshi_month = 0;
  // The real-name form's record of this account: a marker (SHA-256 of account and number) in
  // the share store, never the number itself; empty when none.
  std::string GetUserIdCardInfo() const;
  void SaveUserIdCardInfo(std::string_view number);
  struct IdCardCheck {
    bool valid = false;
    std::string message;  // for the player when not valid
  };
  // 17 digits and a digit or "x", a real birth date, the ISO 7064 mod 11-2 check character.
  static IdCardCheck GetIDCardValidate(std::string_view number);

 private:
  std::map<int, std::pair<int, int>> create_role_limits_;
};

// Attribute values a record reads when the attribute was never set: a role is at least level 1,
// and ENTITY_ID -1 is "no entity yet".
std::int64_t DefaultAttr(int key);

// The look of a role beyond its body: weapon, wing and fashion pieces (0 or -1 for none).
struct RoleAppearance {
  int wuqi_id = 0;
  int wing_jinhua_grade = 0;
  int xianjian_id = -1;
  int wing_special_imageid = -1;
  int footprint_effect_id = 0;
  int fashion_wuqi = 0;
  int fashion_body = 0;
  int fashion_foot = 0;
  int fashion_guanghuan = 0;
};

// What every scene object's record has: its id, name, tile and facing.
struct ObjVo {
  std::int64_t obj_id = 0;
  std::string name;
  int pos_x = 0;  // tile
  int pos_y = 0;
  int dir = 0;  // facing, 0 up, clockwise in eighths
};

// One buff on a role. Buffs of one group show as one entry; `icon` 0 is a buff the HUD does
// not show.
struct BuffVo {
  int buff_id = 0;
  int buff_type = 0;
  int group = 0;
  int icon = 0;
  std::string name;
  double end_time = 0;  // client clock; 0 for a buff without an end
};

// A role in the scene (another player, or the main role below). Level, HP, profession and sex
// live in the attributes; the named readers go through them.
struct RoleVo : ObjVo {
  int move_speed = 0;  // tiles a second; 0 or less moves at once
  std::string guild_name;
  std::int64_t team_id = 0;
  int camp = 0;
  RoleAppearance appearance;
  int mount_appeid = 0;
  int footprint_effect_id = -1;
  std::map<int, std::int64_t> attrs;  // OBJ_ATTR key -> value
  std::vector<BuffVo> buff_list;

  // DefaultAttr for an attribute never set.
  std::int64_t GetAttr(int key) const;
  void SetAttr(int key, std::int64_t value) { attrs[key] = value; }
  int level() const;
  std::int64_t hp() const;
  std::int64_t max_hp() const;
  int prof() const;
  int sex() const;
};

struct MonsterVo : ObjVo {
  int monster_id = 0;
  std::int64_t hp = 0;
  std::int64_t max_hp = 0;
  int move_speed = 0;
  int entity_type = 0;
  std::string ascription;  // the owner's name, empty for none
  std::map<int, std::int64_t> attrs;
};

struct NpcVo : ObjVo {
  int npc_id = 0;
};

struct SpriteObjVo : ObjVo {
  int sprite_id = 0;
  int move_speed = 0;
};

struct GatherVo : ObjVo {
  int gather_id = 0;
};

// The main role as the client knows it: its role record plus what only the player's own role
// carries. One record per game layer; RoleData and the scene's main role read this same one.
struct MainRoleVo : RoleVo {
  std::int64_t role_id = 0;
  int scene_id = 0;
  std::int64_t create_time = 0;  // epoch seconds
  int gm_level = 0;              // of the last SCServerTime

  bool GetIsGM() const { return gm_level > 0; }
};

class GameVoManager : public Singleton<GameVoManager, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GameVoManager]:Attempt to create singleton twice!";

  // A fresh record of one kind of scene object, every field at its default.
  template <class Vo>
  requires(std::is_same_v<Vo, RoleVo> || std::is_same_v<Vo, MonsterVo> || std::is_same_v<Vo, NpcVo> ||
           std::is_same_v<Vo, SpriteObjVo> || std::is_same_v<Vo, GatherVo>) static Vo CreateVo() {
    return Vo{};
  }

  UserVo& GetUserVo() { return user_vo_; }
  MainRoleVo& GetMainRoleVo() { return main_role_vo_; }
  const MainRoleVo& GetMainRoleVo() const { return main_role_vo_; }
  // Whether the server's main-role record has arrived in this run of the game layer; until
  // then the record holds only what the login road set (its name) and reads its defaults.
  bool HasMainRoleVo() const { return has_main_role_vo_; }
  void SetHasMainRoleVo() { has_main_role_vo_ = true; }

 private:
  UserVo user_vo_;
  MainRoleVo main_role_vo_;
  bool has_main_role_vo_ = false;
};
