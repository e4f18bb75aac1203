#pragma once
// The cross-server escort as the small map reads it: the carts of the last map message.
#include <map>
#include <optional>
#include <utility>

#include "runtime/singleton_slot.h"

struct CrossServiceEscortMapPos {
  std::optional<int> x, y;  // the cart's tile while it moves
  int mapInfo = 0;          // 0, or the index of a team name
};

class CrossServiceEscortData : public Singleton<CrossServiceEscortData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceEscortData]:Attempt to create singleton twice!";

  // The carts by their label key (from 1); empty before the first message.
  const std::map<int, CrossServiceEscortMapPos>& GetMapInfo() const { return map_info_; }
  void SetMapInfo(std::map<int, CrossServiceEscortMapPos> info) { map_info_ = std::move(info); }

 private:
  std::map<int, CrossServiceEscortMapPos> map_info_;
};
