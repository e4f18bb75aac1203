#pragma once
// The game's own path rules (review variants, the package test) lent to the stage at start-up:
// core sits below them. Without a lent source the plain paths are used.
#include <functional>
#include <string>
#include <string_view>

#include "core/render_unit.h"

struct StagePaths {
  std::function<std::string(std::string_view name)> big_painting;  // a ".png" big painting
  std::function<HandleRenderUnit::AnimPath(std::string_view effect_id)> effect_ui;

  static void Lend(StagePaths source);
  // "res/xui/painting/<name>.png" without a lent source.
  static std::string BigPainting(std::string_view name);
};
