/*
 * Builds the records and messages that the tests push as if the server had sent them. GemItem
 * makes the record that WearMsg or BagAdd wraps, and Sockets makes the socket record of one slot.
 */
#pragma once
// Server messages of the gem and equipment tests: worn items, bag stacks and socket records.
#include <cstdint>
#include <initializer_list>

#include "bag.pb.h"
#include "equip.pb.h"
#include "gemstone.pb.h"

inline ItemRecord GemItem(int id, std::uint32_t code, int num = 1, int slot = 0, int quench = 0) {
  ItemRecord r;
  // With the date fixed, the code alone must tell items apart.
  r.mutable_series()->set_date(7);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  r.set_deport_id(slot);
  r.set_quench_element_lv(quench);
  return r;
}

inline SCOneEquip WearMsg(const ItemRecord& r) {
  SCOneEquip msg;
  *msg.mutable_equip() = r;
  return msg;
}

inline SCAddOneItemToBag BagAdd(const ItemRecord& r) {
  SCAddOneItemToBag msg;
  *msg.mutable_equip() = r;
  return msg;
}

// Ids fill sockets from 1 upwards; those left out stay 0, and any after the fifth are ignored.
inline GemSlot Sockets(int slot, std::initializer_list<int> ids) {
  GemSlot g;
  g.set_equipment_slots_pos(slot);
  int k = 1;
  for (int id : ids) {
    switch (k++) {
      case 1:
        g.set_slot_id1(id);
        break;
      case 2:
        g.set_slot_id2(id);
        break;
      case 3:
        g.set_slot_id3(id);
        break;
      case 4:
        g.set_slot_id4(id);
        break;
      case 5:
        g.set_slot_id5(id);
        break;
      default:
        break;
    }
  }
  return g;
}
