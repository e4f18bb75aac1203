#pragma once
// Schedule items and record lists shared by the draw kinds.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_kinds.h"

namespace opdraw {

inline GiveGiftItem ItemOf(const nlohmann::json* e) {
  return {static_cast<int>(operact::Int(e, "id")), static_cast<int>(operact::Int(e, "count")),
          static_cast<int>(operact::Int(e, "bind"))};
}

// Newer lines go to the front; the list keeps at most `keep` (a negative count keeps none).
template <class T>
void PushFrontAndTrim(std::vector<T>& list, std::vector<T> incoming, int keep) {
  for (T& e : incoming) list.insert(list.begin(), std::move(e));
  const std::size_t max = static_cast<std::size_t>(std::max(keep, 0));
  while (list.size() > max) list.pop_back();
}

}  // namespace opdraw
