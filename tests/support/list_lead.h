#pragma once
// Where a list's first row sits: its distance from the start edge of the scrolled content (the
// top of a vertical list, the left of a horizontal one); -1 for a list without rows.
#include "game/common/list_view.h"

namespace test_support {

inline double FirstRowLead(const ListView* list) {
  if (!list || !list->GetView() || !list->GetItemAt(1)) return -1;
  const engine::Rect box = list->GetItemAt(1)->GetBoundingBox();
  if (list->GetView()->GetDirection() == engine::ScrollView::Direction::Horizontal) return box.MinX();
  return list->GetView()->GetInnerContainerSize().height - box.MaxY();
}

}  // namespace test_support
