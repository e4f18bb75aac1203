#pragma once
// What the returning- and active-player kinds share: the player category each data handler
// stores (the model's is_backplayer) and the states the server lists by position.
#include <cstddef>
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

namespace old_user {

inline constexpr int kReturning = 1;
inline constexpr int kActive = 2;

inline int StateAt(const google::protobuf::RepeatedField<int>& states, std::size_t pos) {
  return pos >= 1 && pos <= static_cast<std::size_t>(states.size()) ? states.Get(static_cast<int>(pos - 1)) : 0;
}

// The category the record carries, if it carries one.
inline std::optional<int> Flag(const BsActData& a) {
  return a.has_is_backplayer() ? std::optional<int>(a.is_backplayer()) : std::nullopt;
}

// Stores the category the record carries (if any) in the model and says whether the player is
// of the `wanted` category, the only one whose records the kind keeps.
inline bool TakeCategory(BackStageActivityData& model, std::optional<int> is_back, int wanted) {
  if (is_back) model.is_backplayer = *is_back;
  return model.is_backplayer == wanted;
}

}  // namespace old_user
