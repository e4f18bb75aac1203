#pragma once
// The small panels the task tracker opens beside one of its rows get the row's box with the
// "adjust_pos" flush: {x, y, w, h} in screen points (y up).
#include <nlohmann/json.hpp>

#include "engine/node.h"

namespace beside_row {

// The "adjust_pos" parameter for a row whose box on the screen is `box`.
nlohmann::json Param(const engine::Rect& box);
// Centres `root` (a panel of `size`) on the right of the row named by the flush's "adjust_pos",
// kept on the screen. False, and nothing moved, without that key.
bool Place(engine::Node* root, const engine::Size& size, const nlohmann::json& param_t);

}  // namespace beside_row
