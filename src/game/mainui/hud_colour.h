#pragma once
// A palette colour as the text widgets take it.
#include "engine/geometry.h"
#include "game/common/colours.h"

inline engine::Color3B HudColour(const COLOR3B& c) { return {c.r, c.g, c.b}; }
