#pragma once
// The wish meteor: the act record with its capped record lists and the awards of the last
// summon, waiting for the window to show them.
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsWishMeteorKind : public ActKindBase {
 public:
  explicit BsWishMeteorKind(BackStageActivityData& model) : model_(model) {}

  static constexpr int kWishMeteorRecordCap = 50;
  const nlohmann::json* GetWishMeteorCfg() const;
  // The first record is taken whole; later ones replace the counts and append their world
  // records (newest 50 kept). Fires WISH_METEOR_DATA.
  void SetWishMeteorData(const BsWishMeteorInfo& d);
  // A summon's awards wait to be shown and join the player's own list (newest 50); fires
  // WISH_METEOR_DATA so an open window shows them.
  void UpdateWishMeteorData(const BsWishMeteorResult& r);
  bool IsWishMeteorNeedRemind() const { return false; }
  const std::optional<BsWishMeteorInfo>& GetWishMeteorData() const { return wish_meteor_info; }
  const std::vector<BsWishAward>& GetWishMeteorGetAwards() const { return wishmeteor_get_awards; }
  void EmptyWishMeteorGetAwards() { wishmeteor_get_awards.clear(); }
  void ClearWishMeteorData() { wish_meteor_info.reset(); }
  std::optional<BsWishMeteorInfo> wish_meteor_info;
  std::vector<BsWishAward> wishmeteor_get_awards;

 private:
  BackStageActivityData& model_;
};
