#pragma once
// The back-stage kinds' pages in the festival and returning-player windows: one row per window
// and act id. The hub and the spring window keep their own rows, which also name each page's
// layout entry.
#include <memory>
#include <string_view>
#include <vector>

#include "game/common/activity_kind_rows.h"

const std::vector<ActKindPageRow>& BackStageKindPageRows();
// The window's page for the act; null when no row names it (the window hosts the tab).
std::unique_ptr<ActivityPage> MakeBackStageKindPage(std::string_view window, int act_id);
