#pragma once
// The national-day window's own pages by act id; an act without one keeps a hosted page.
#include <memory>

#include "game/common/activity_set_window.h"

std::unique_ptr<ActivityPage> MakeNationalPage(int act_id);
