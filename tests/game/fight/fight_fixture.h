#pragma once
// The road's role in scene 1 with objects around it, and the combat messages the tests push.
#include <cstdint>
#include <string>
#include <vector>

#include "fight.pb.h"
#include "game/fight/fight_text.h"
#include "game/scene/scene.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace fight_test {

inline constexpr std::int64_t kMainRoleId = 20001;  // the road role's object id

inline SCObjEnter MonsterAt(std::int64_t id, int x, int y, int monster_id = 40002) {
  SCObjEnter msg;
  ObjMonsterRecord* m = msg.mutable_monster();
  m->set_obj_id(id);
  m->set_monster_id(monster_id);
  m->set_pos_x(x);
  m->set_pos_y(y);
  m->set_dir(4);
  m->set_hp(1000);
  m->set_max_hp(1000);
  return msg;
}

inline SCObjEnter RoleAt(std::int64_t id, int x, int y, std::int64_t hp = 3000) {
  SCObjEnter msg;
  ObjRoleRecord* r = msg.mutable_role();
  r->set_obj_id(id);
  r->set_name("s1.路人");
  r->set_pos_x(x);
  r->set_pos_y(y);
  r->set_dir(4);
  r->set_prof(2);
  r->set_sex(1);
  r->set_level(30);
  r->set_hp(hp);
  r->set_max_hp(3000);
  return msg;
}

inline SCEntityBeHit Hit(std::int64_t target, std::int64_t attacker, int atk_type, std::int64_t hurt) {
  SCEntityBeHit msg;
  msg.set_obj_id(target);
  msg.set_atker_obj_id(attacker);
  msg.set_atk_type(atk_type);
  msg.set_hurt_value(hurt);
  return msg;
}

inline SCMainRoleAttrChange MainRoleAttr(int key, std::int64_t value) {
  SCMainRoleAttrChange msg;
  auto* a = msg.add_attrs();
  a->set_key(key);
  a->set_value(value);
  return msg;
}

// A text request as the tests read it back.
struct Shown {
  std::int64_t value;
  int atk_type;
  bool hit_me;
  bool operator==(const Shown&) const = default;
};

// The texts in flight, pooled or not, as (value, type, hit_me), sorted.
std::vector<Shown> ShownTexts();

class FightTest : public InGameTest {
 protected:
  void SetUp() override;
  Scene& scene() { return *Scene::Instance; }
  MainRole& me() { return *Scene::Instance->GetMainRole(); }
  Character* Char(std::int64_t id) { return dynamic_cast<Character*>(Scene::Instance->GetObjectByObjId(id)); }
  // Lets every text in flight finish and return.
  void FinishTexts() { h.Advance(FightText::kJumpSeconds + FightText::kHoldSeconds + FightText::kFadeSeconds + 0.1); }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
};

}  // namespace fight_test
