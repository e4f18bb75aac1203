#pragma once
// The cross-server escort: the carts of the last map message, the gift record of the last
// escort, and the escort table.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct CrossServiceEscortMapPos {
  std::optional<int> x, y;  // the cart's tile while it moves
  int mapInfo = 0;          // 0, or the index of a team name
};

// The camp and personal rewards; it has arrived once fristCountryId is present.
struct CrossServiceEscortGift {
  std::optional<int> fristCountryId;
  int countryScore = 0;
  int countryGiftState = 0;
  std::int64_t fristRoleId = 0;
  std::string fristRoleName;
  int personalGiftState = 0;
};

// A reward band: the camp scores it holds (both ends included) and its awards.
struct CrossEscortBand {
  int low = 0;
  int high = 0;
  std::vector<AwardRecord> awards;
  bool Holds(int score) const { return low <= score && score <= high; }
};

struct CrossEscortTable {
  int sceneId = 0;
  int cart_x = 0;
  int cart_y = 0;
  int nation_rank_limit = 0;
  std::vector<CrossEscortBand> win_awards;
  std::vector<CrossEscortBand> lost_awards;
  int actor_rank_limit = 0;
  std::vector<std::vector<AwardRecord>> first_awards;
};

class CrossServiceEscortData : public Singleton<CrossServiceEscortData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceEscortData]:Attempt to create singleton twice!";

  // The carts by their label key (from 1); empty before the first message.
  const std::map<int, CrossServiceEscortMapPos>& GetMapInfo() const { return map_info_; }
  void SetMapInfo(std::map<int, CrossServiceEscortMapPos> info) { map_info_ = std::move(info); }

  void SetGiftState(CrossServiceEscortGift gift) { gift_ = std::move(gift); }
  const CrossServiceEscortGift& GetGiftState() const { return gift_; }
  bool HasGift() const { return gift_.fristCountryId.has_value(); }

  static const CrossEscortTable& GetCrossEscortCfg();

 private:
  std::map<int, CrossServiceEscortMapPos> map_info_;
  CrossServiceEscortGift gift_;
};
