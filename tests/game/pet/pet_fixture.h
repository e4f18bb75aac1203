#pragma once
// Pet records and level items pushed as the server sends them.
#include "bag.pb.h"
#include "game/common/obj_attr.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "pet.pb.h"
#include "support/in_game_test.h"

class PetTest : public InGameTest {
 protected:
  void Pet(int tier, int level, int set = 2, int attr = 0, int fashion = 0) {
    SCGetPetSpiritInfo msg;
    msg.set_pet_level_id(tier);
    msg.set_pet_level(level);
    msg.set_pet_set(set);
    msg.set_pet_attr(attr);
    msg.set_pet_fashion(fashion);
    h.Push(msg);
    h.Step();
  }
  // Adds this many of the level item, in a bag with room.
  void Items(int count) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    SCAddOneItemToBag msg;
    msg.mutable_equip()->mutable_series()->set_date(43);
    msg.mutable_equip()->mutable_series()->set_code(++series_);
    msg.mutable_equip()->set_item_id(PetData::kLevelItem);
    msg.mutable_equip()->set_num(count);
    msg.set_reason(1);  // added at once
    h.Push(msg);
    h.Step(3);
  }
  int series_ = 0;
};
