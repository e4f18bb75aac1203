#pragma once
// The page of each operated act's tab. Every id has one: a hosted page until the feature that
// draws the act's page adds its case here.
#include <memory>

#include "game/common/activity_set_window.h"

std::unique_ptr<ActivityPage> MakeOperateActPage(int act_id);
