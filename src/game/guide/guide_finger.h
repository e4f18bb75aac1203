#pragma once
// The tutorial's pointing hand: its two pictures swapped every half second for as long as it lives.
#include "engine/ref.h"
#include "engine/widgets.h"

engine::RefPtr<engine::ImageView> MakeGuideFinger();
