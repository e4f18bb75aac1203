#pragma once
// A button drawn larger while a finger holds it, as the HUD's arrows are.
#include "engine/widgets.h"

// While pressed the button (with what it holds) stands at `scale` times its scale; a mirrored
// button keeps its mirror. Takes the button's touch listener.
void SetPressedScale(engine::Button& button, double scale);
