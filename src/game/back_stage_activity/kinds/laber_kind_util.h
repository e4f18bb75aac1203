#pragma once
// Server positions of the labour-day acts' lists: a state by position, a bounds check and a list
// grown to a position.
#include <cstddef>
#include <vector>

#include "back_stage_activity.pb.h"

namespace laber_kind {

// The state at position pos (from 1) of a server list, 0 when the list has none.
inline int StateAt(const google::protobuf::RepeatedPtrField<BsPosState>& list, int pos) {
  for (const BsPosState& s : list)
    if (s.pos() == pos) return s.state();
  return 0;
}

inline bool InRange(int pos, std::size_t size) { return pos >= 1 && static_cast<std::size_t>(pos) <= size; }

template <class T>
T& Grow(std::vector<T>& list, int pos) {
  if (list.size() < static_cast<std::size_t>(pos)) list.resize(static_cast<std::size_t>(pos));
  return list[static_cast<std::size_t>(pos - 1)];
}

}  // namespace laber_kind
