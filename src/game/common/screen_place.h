#pragma once
// Places a node by a point of the screen. A window's root is sized to its layout entries and
// centred, so its origin is not the screen's middle: offsets "from the middle" or "from an edge"
// are turned into the parent's space here.
#include "engine/node.h"

inline void PlaceOnScreen(engine::Node* node, engine::Vec2 screen_point) {
  if (!node) return;
  engine::Node* parent = node->GetParent();
  node->SetPosition(parent ? parent->ConvertToNodeSpace(screen_point) : screen_point);
}
