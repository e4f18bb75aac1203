#pragma once
// The hub's pages that plug in by row: the tab (= act id), the layout entry of
// backstage_activity_ui_cfg its nodes live in, and the page's maker. The hub adds each row's
// layout entry for its tab and makes the row's page in place of a hosted one.
#include <memory>
#include <vector>

#include "game/common/activity_set_window.h"

struct BsPageRow {
  int tab;
  int layout_entry;
  std::unique_ptr<ActivityPage> (*make)();
};

const std::vector<BsPageRow>& BackStagePageRows();
// The row's page for the tab; null when no row names it.
std::unique_ptr<ActivityPage> MakeBackStagePage(int tab);
