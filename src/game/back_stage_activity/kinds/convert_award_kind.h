#pragma once
// The convert award: entries that exchange bag items and money for awards, each with its
// exchanges left.
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsConvertAwardKind : public ActKindBase {
 public:
  explicit BsConvertAwardKind(BackStageActivityData& model) : model_(model) {}

  void InitConvertAwardConfig();
  void SetConvertAwardData(const BsConvertAwardData& d);
  void UpdateConvertAwardData(const BsConvertRest& r);
  // Recomputes the entries' states first: the dot follows the bag and the purse.
  bool IsConvetAwardNeedRemind();
  void SetConvertAwardCanConvert();
  void ClearConvertAwardData() { convert_award_.reset(); }
  const std::optional<std::vector<BsConvertAwardRec>>& GetConvertAwardData() const { return convert_award_; }
  // The role attribute of a money award type; nothing for other types. (The shop's namesake takes
  // money types, not award types.)
  static std::optional<int> GetMoneyObjAttrIndex(int award_type);

 private:
  BackStageActivityData& model_;
  std::optional<std::vector<BsConvertAwardRec>> convert_award_;
};
