/*
 * Holds the last welfare message in an optional that a payload fills and clearing empties; the
 * reminder is worked out from its day states on each call, with no cached flag.
 */
#pragma once
// The national welfare: the day states by day index.
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsNationalWelfareKind : public ActKindBase {
 public:
  explicit BsNationalWelfareKind(BackStageActivityData& model) : model_(model) {}

  void InitNationalWelfareData(const BsActData& a);
  bool IsNationalWelfareNeedRemind() const;
  void ClearNationalWelfareData() { national_welfare_info.reset(); }
  const nlohmann::json* GetNationalWelfareCfg() const;
  const std::optional<BsNationalWelfareInfo>& GetNationalWelfareData() const { return national_welfare_info; }
  std::optional<BsNationalWelfareInfo> national_welfare_info;

 private:
  BackStageActivityData& model_;
};
