#pragma once
// The first-charge payback, one kind for both activity frameworks: the fetch state the server
// sent (0 not met, 1 can claim, 2 claimed) and whether its pop-up shows: while the act is in the
// model's open list and the payback is not yet claimed.
#include <optional>

#include "game/common/activity_kind.h"

template <class Model, int kActId>
class FirstChargePaybackKind : public ActKindBase {
 public:
  explicit FirstChargePaybackKind(Model& model) : model_(model) {}

  void SetFirstChargePaybackData(int fetch_state) { state_ = fetch_state; }
  int GetFirstChargePaybackState() const { return state_.value_or(0); }
  bool IsShowFirstChargePayback() const { return state_ != 2 && model_.IsInOpenActsList(kActId); }

 private:
  Model& model_;
  std::optional<int> state_;
};
