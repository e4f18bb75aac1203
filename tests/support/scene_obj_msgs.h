#pragma once
// Scene objects as the server shows them, for tests that put players and monsters near the role.
#include <cstdint>
#include <string>

#include "game/common/obj_attr.h"
#include "scene.pb.h"

namespace test_support {

// The role moved into a scene at a tile.
inline SCEnterScene SceneAt(int scene_id, int x = 20, int y = 15) {
  SCEnterScene msg;
  msg.set_scene_id(scene_id);
  msg.set_pos_x(x);
  msg.set_pos_y(y);
  return msg;
}

inline SCObjEnter RoleAt(std::int64_t id, int x, int y, std::int64_t team = 0, int camp = 0, std::int64_t guild = 0) {
  SCObjEnter msg;
  ObjRoleRecord* r = msg.mutable_role();
  r->set_obj_id(id);
  r->set_name("s1.路人" + std::to_string(id));
  r->set_pos_x(x);
  r->set_pos_y(y);
  r->set_hp(100);
  r->set_max_hp(100);
  r->set_team_id(team);
  r->set_camp(camp);
  if (guild) {
    ObjAttr* a = r->add_attrs();
    a->set_key(OBJ_ATTR::ACTOR_GUILD_ID);
    a->set_value(guild);
  }
  return msg;
}

inline SCObjEnter MonsterAt(std::int64_t id, int x, int y, std::int64_t hp = 100) {
  SCObjEnter msg;
  ObjMonsterRecord* m = msg.mutable_monster();
  m->set_obj_id(id);
  m->set_monster_id(1001);
  m->set_pos_x(x);
  m->set_pos_y(y);
  m->set_hp(hp);
  m->set_max_hp(100);
  return msg;
}

}  // namespace test_support
