#pragma once
// An achievement's awards shown as item cells at a window's placeholders "ph_gift_cell_1".."N".
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"

enum class AwardBind {
  None,       // every award shown unbound
  Inherited,  // an award without `bind` takes the one before it (0 for the first)
};

// Cells made hidden inside `parent` at z, then the first awards of the achievement fill and
// show them in order.
std::vector<engine::RefPtr<BaseCell>> MakeAchieveAwardCells(XuiBaseView& view, engine::Node* parent, int count,
                                                            int achieve_id, AwardBind bind, int z = 0);
