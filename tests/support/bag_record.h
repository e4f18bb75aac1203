#pragma once
// A bag record as the server sends it: one unit of the item under the serial (7, code).
#include <cstdint>

#include "item.pb.h"

namespace test_support {

inline ItemRecord BagRecord(int item_id, std::uint32_t code) {
  ItemRecord r;
  r.mutable_series()->set_date(7);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(1);
  return r;
}

}  // namespace test_support
