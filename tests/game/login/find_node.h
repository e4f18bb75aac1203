#pragma once
// The first node of that name below a root (the root included), hidden or not.
#include <string_view>

#include "engine/node.h"

inline engine::Node* FindNamed(engine::Node* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->GetName() == name) return root;
  for (const auto& child : root->GetChildren())
    if (engine::Node* hit = FindNamed(child.get(), name)) return hit;
  return nullptr;
}
