#pragma once
// A panel inside a page that closes on a touch outside it: a transparent, screen-sized layer
// under the panel's content (z -1, at the screen's origin in the panel's space) that takes every
// touch the content does not. The panel itself is made touchable, so touches on its own area stay
// with it.
#include <functional>

#include "engine/widgets.h"

// Puts the layer under `panel` and returns it; `on_touch` runs on a click on the layer. A panel
// that has its layer (by name) gets no second one: the existing layer is returned.
engine::Layout* AttachCloseLayer(engine::Node* panel, std::function<void()> on_touch);

// Shows `panel` with its layer; a touch on the layer hides the panel again.
void ShowClosablePanel(engine::Node* panel);
