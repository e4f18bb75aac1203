#pragma once
// The glow over a button that has something to do: made on first need, then shown or hidden.
#include "engine/node.h"

// `glow` keeps the effect between calls; nothing is made while `on` is false.
void ShowButtonGlow(engine::Node* btn, engine::RefPtr<engine::Node>& glow, bool on);
