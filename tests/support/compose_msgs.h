#pragma once
// A compose track push as the server sends it: {track, step, star} per entry.
#include <array>
#include <initializer_list>

#include "compose.pb.h"

namespace test_support {

inline SCComposeDataInfoIss ComposeTracks(std::initializer_list<std::array<int, 3>> tracks) {
  SCComposeDataInfoIss msg;
  for (const auto& [type, step, star] : tracks) {
    ComposeTrack* t = msg.add_data_list();
    t->set_type(type);
    t->set_step(step);
    t->set_star(star);
  }
  return msg;
}

}  // namespace test_support
