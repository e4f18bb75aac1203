/*
 * Keeps the tier rows that full data builds and results then amend, and hands them out read-only.
 */
#pragma once
// The god-weapon standard: the schedule's tiers and their ranking conditions, with the server's
// states.
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpGodWeaponStandardKind : public ActKindBase {
 public:
  explicit OpGodWeaponStandardKind(OperateActivityData& model) : model_(model) {}

  void InitGodWeaponStandardData(const OperateActData& d);
  void UpdateGodWeaponStandardData(const OperateActResult& r);
  bool IsGodWeaponStandardRemind();
  const std::vector<GodWeaponStandardRow>& GetGodWeaponStandardData() const { return god_weapon_standard_data; }

 private:
  OperateActivityData& model_;
  // Position is tier number minus 1; sorting or removing rows would make an update hit the wrong
  // tier.
  std::vector<GodWeaponStandardRow> god_weapon_standard_data;
};
