#pragma once
// A code-built button: the common stretched button picture with a title, centred at (x, y).
#include <string>

#include "engine/widgets.h"

engine::RefPtr<engine::Button> MakeTitledButton(engine::Node* parent, const char* name, double x, double y,
                                                const std::string& title, double width);
