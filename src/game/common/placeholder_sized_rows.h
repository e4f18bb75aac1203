#pragma once
// Rows drawn in code whose extent comes from a window's placeholder: the layout states a row's
// size, the row keeps its own drawing and its background follows the size.
#include <optional>

#include "engine/node.h"
#include "game/common/base_render.h"
#include "game/common/xui.h"

// Cells of class Row sized by `ph`; a missing or empty placeholder leaves the class's own size.
template <class Row>
RenderFactory PlaceholderSizedRows(const std::optional<XuiPlaceholder>& ph) {
  const bool usable = ph && ph->w > 0 && ph->h > 0;
  const double w = usable ? ph->w : Row::kW;
  const double h = usable ? ph->h : Row::kH;
  return [w, h] {
    auto row = engine::MakeRef<Row>();
    row->Build();
    row->SetContentSize({w, h});
    if (engine::Node* bg = row->GetChildByName("row_bg")) {
      bg->SetPosition({w / 2, h / 2});
      bg->SetContentSize({w - 4, h - 4});
    }
    return engine::RefPtr<BaseRender>(row);
  };
}
