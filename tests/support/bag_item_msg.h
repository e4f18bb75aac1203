#pragma once
// The server's message that puts one stack of an item into the bag.
#include <cstdint>

#include "bag.pb.h"

namespace test_support {

inline SCAddOneItemToBag OneItemToBag(int item_id, std::uint32_t code, int num) {
  SCAddOneItemToBag add;
  add.mutable_equip()->mutable_series()->set_date(7);
  add.mutable_equip()->mutable_series()->set_code(code);
  add.mutable_equip()->set_item_id(item_id);
  add.mutable_equip()->set_num(num);
  return add;
}

}  // namespace test_support
