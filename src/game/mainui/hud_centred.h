#pragma once
// The HUD places its pictures, texts and bars by their centres, while the engine stands a new one
// on its lower-left corner: HUD parts are made through Centred so none is left on its corner.
#include <utility>

#include "engine/node.h"

template <class T, class... Args>
engine::RefPtr<T> Centred(Args&&... args) {
  engine::RefPtr<T> node = T::Create(std::forward<Args>(args)...);
  node->SetAnchorPoint({0.5, 0.5});
  return node;
}
