#pragma once
// The cross-server escort's carts on the escort map, as the map window reads them. The escort
// feature fills it; until then it stays empty.
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/singleton_slot.h"

struct CrossServiceEscortMapInfo {
  std::optional<int> x;  // a cart's tile; absent for a text record
  std::optional<int> y;
  int mapInfo = 0;
  std::optional<std::int64_t> guild_id;
};

class CrossServiceEscortData : public Singleton<CrossServiceEscortData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceEscortData]:Attempt to create singleton twice!";

  const std::vector<CrossServiceEscortMapInfo>& GetMapInfo() const { return map_info_; }
  // Replaces the records and fires CrossServiceEscortMapChange.
  void SetMapInfo(std::vector<CrossServiceEscortMapInfo> list);

 private:
  std::vector<CrossServiceEscortMapInfo> map_info_;
};
