#pragma once
// The moon worship: the reset and the shop refresh become deadlines on the client clock.
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsMoonWorshipKind : public ActKindBase {
 public:
  explicit BsMoonWorshipKind(BackStageActivityData& model) : model_(model) {}

  void InitMoonWorshipData(const BsActData& a);
  // Type 4 sets the points and one shop entry (1..size only, else nothing changes); any other
  // type copies the fields it carries.
  void UpdateMoonWorshipData(const BsMoonWorshipUpdate& u);
  bool IsMoonWorshipNeedRemind() const;
  void ClearMoonWorshipData();
  const nlohmann::json* GetMoonWorshipCfg() const;
  const std::optional<BsMoonWorshipInfo>& GetMoonWorshipData() const { return moonworship_info; }
  // The client time of the moon level's reset and of the shop's refresh; none for -1.
  std::optional<double> GetMoonWorshipResetTime() const { return moonworship_reset_at; }
  std::optional<double> GetMoonWorshipRefreshTime() const { return moonworship_refresh_at; }
  std::optional<BsMoonWorshipInfo> moonworship_info;
  std::optional<double> moonworship_reset_at;
  std::optional<double> moonworship_refresh_at;

 private:
  BackStageActivityData& model_;
};
