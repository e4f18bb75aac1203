#pragma once
// The unlimited treasure hunt's warehouse as the recycle window reads it.
#include "game/explore/treasure_warehouse.h"
#include "runtime/singleton_slot.h"

class UnlimitExploreData : public Singleton<UnlimitExploreData, SingletonPolicy::ReplaceFirst>,
                           public TreasureWarehouse {
 public:
  static constexpr std::string_view kTwiceText = "[UnlimitExploreData]:Attempt to create singleton twice!";
};
