/*
 * Gives the draw's state as an optional, written by the setter and the updater and read through
 * one getter, with registration as a static step that fetches the kind from the model.
 */
#pragma once
// The pick-cell draw: the board's cells, the super-award choices and the draws left.
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsGoldenAntitheticKind : public ActKindBase {
 public:
  explicit BsGoldenAntitheticKind(BackStageActivityData& model) : model_(model) {}
  static void Register(BackStageActivityData& model);

  void SetGoldenAntitheticData(const BsActData& data);
  void UpdateGoldenAntitheticData(const BsGoldenAntitheticResult& result);
  const std::optional<BsGoldenAntitheticState>& GetGoldenAntitheticData() const { return goldenAntithetic_data_info; }

 private:
  BackStageActivityData& model_;
  // Empty until the first full record, so readers must test it first.
  std::optional<BsGoldenAntitheticState> goldenAntithetic_data_info;
};
