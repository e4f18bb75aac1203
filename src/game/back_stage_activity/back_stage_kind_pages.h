#pragma once
// The back-stage kinds' pages in their windows (the hub, the festival and returning-player sets):
// one row per window and act id; the hub's rows also name the layout entry each tab adds.
#include <memory>
#include <string_view>
#include <vector>

#include "game/common/activity_kind_rows.h"

const std::vector<ActKindPageRow>& BackStageKindPageRows();
// The window's page for the act; null when no row names it (the window hosts the tab).
std::unique_ptr<ActivityPage> MakeBackStageKindPage(std::string_view window, int act_id);
