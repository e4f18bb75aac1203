/*
 * Passes a row's screen box between windows as JSON and places a panel beside that box.
 */
#include "game/task/beside_row.h"

#include <algorithm>

#include "engine/game_scene.h"

namespace beside_row {

nlohmann::json Param(const engine::Rect& box) {
  return nlohmann::json{{"x", box.MinX()}, {"y", box.MinY()}, {"w", box.size.width}, {"h", box.size.height}};
}

bool Place(engine::Node* root, const engine::Size& size, const nlohmann::json& param_t) {
  const auto it = param_t.find("adjust_pos");
  if (it == param_t.end() || !it->is_object() || !root) return false;
  // A missing or non-numeric field reads as 0.
  auto num = [&](const char* k) {
    const auto f = it->find(k);
    return f != it->end() && f->is_number() ? f->get<double>() : 0.0;
  };
  engine::GameScene* scene = engine::GameScene::Current();
  const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
  // Leaves a gap of 6 to the row. A row at x 900, 200 wide, with a panel 300 wide asks for centre
  // 1256, which a 1136 wide screen limits to 986. The max keeps the upper bound from falling below
  // the lower one, which std::clamp requires, when the panel is wider than the screen.
  const double x = std::clamp(num("x") + num("w") + size.width / 2 + 6, size.width / 2,
                              std::max(size.width / 2, screen.width - size.width / 2));
  const double y =
      std::clamp(num("y") + num("h") / 2, size.height / 2, std::max(size.height / 2, screen.height - size.height / 2));
  root->SetPosition(x, y);
  return true;
}

}  // namespace beside_row
