#pragma once
// A long press on a node: its touch phases go to `phases` as XUI::AddTouchEventListener gives
// them, and `on_long` runs once for each touch that is still held `seconds` after it began (on
// the action clock); an ended or cancelled touch drops the wait.
#include <functional>

#include "game/common/xui.h"

inline constexpr int kLongTouchActionTag = 0x4c544348;

void SetLongTouchListener(engine::Node* node, XUI::TouchFn phases, std::function<void()> on_long, double seconds);
