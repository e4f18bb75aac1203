#pragma once
// The forge tests' role: in scene 1 with the shipped forge tables (ring rows give attribute 9
// at 10 x level + row, strengthen also the member share 4 at 5 x level; each level costs one
// item 2073 / 2074 / 2352 until level 10, two from 11).
#include <initializer_list>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "equip.pb.h"
#include "engine/text.h"
#include "equip_forge.pb.h"
#include "game/common/obj_attr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"

// The text of a rich text's segments, joined; empty for any other node.
inline std::string Plain(engine::Node* n) {
  std::string out;
  if (auto* t = dynamic_cast<engine::RichText*>(n))
    for (const auto& seg : t->GetElements()) out += seg.text;
  return out;
}

class ForgeTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    Push(SCRoleBagItemList{});
  }
  EquipForgeData& forge() { return *EquipForgeData::Instance; }
  // One report of a type: entry i is position pos0 + i at row i + 1 with the level given.
  static SCEqpForgeDataIss Report(int type, const std::vector<int>& levels, int pos0 = 0) {
    SCEqpForgeDataIss msg;
    msg.set_type(type);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      ForgeSlotEntry* e = msg.add_data_list();
      e->set_key(static_cast<int>(i) + 1);
      e->set_pos(pos0 + static_cast<int>(i));
      e->set_idx(static_cast<int>(i) + 1);
      e->set_lv(levels[i]);
    }
    return msg;
  }
  void Push(const google::protobuf::Message& msg, int frames = 1) {
    h.Push(msg);
    h.Step(frames);
  }
  void Ring(int type, const std::vector<int>& levels, int pos0 = 0) { Push(Report(type, levels, pos0)); }
  void AddToBag(int item_id, int num, std::uint32_t code) {
    SCAddOneItemToBag msg;
    ItemRecord* r = msg.mutable_equip();
    r->mutable_series()->set_date(7);
    r->mutable_series()->set_code(code);
    r->set_item_id(item_id);
    r->set_num(num);
    Push(msg, 2);
  }
  void Wear(int slot, int item_id, std::uint32_t code) {
    SCOneEquip msg;
    ItemRecord* r = msg.mutable_equip();
    r->mutable_series()->set_date(9);
    r->mutable_series()->set_code(code);
    r->set_item_id(item_id);
    r->set_num(1);
    r->set_deport_id(slot);
    Push(msg, 2);
  }
  static void SetLevel(int lv) { RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, lv); }
  static std::vector<int> Same(int n, int lv) { return std::vector<int>(static_cast<std::size_t>(n), lv); }
};
