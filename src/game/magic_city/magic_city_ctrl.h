#pragma once
// The void trial's ranking helper, owned by the dungeon controller, which sends and receives
// for it.
#include "game/magic_city/magic_city_data.h"

class MagicCityCtrl {
 public:
  static void ReqRankinglistData(int rankinglist_type);
  MagicCityData& GetData() { return data_; }
  const MagicCityData& GetData() const { return data_; }

 private:
  MagicCityData data_;
};
