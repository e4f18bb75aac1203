#pragma once
// The super-soul equipment's positions as others read them.
#include <array>

class HunJiEqData {
 public:
  // The item types of the eight positions, in position order.
  static constexpr std::array<int, 8> GetEqItemType() { return {92, 93, 94, 95, 96, 97, 98, 99}; }
};
