/*
 * Builds a cell's nodes from its JSON template and looks them up by name. BuildFromLayout fills
 * `nodes_`, so it must run before FindNode can find anything.
 */
#include "game/common/layout_cell.h"

#include "engine/log.h"

void LayoutCell::BuildFromLayout() {
  const bool has_layout = row_layout_.is_object();
  // Width and height fall back separately: a template with only "w" takes its height from the
  // fallback.
  const double w = has_layout ? row_layout_.value("w", fallback_.width) : fallback_.width;
  const double h = has_layout ? row_layout_.value("h", fallback_.height) : fallback_.height;
  SetContentSize({w, h});
  if (has_layout)
    XUI::GeneratorUI(nlohmann::json{{"x", 0}, {"y", 0}, {"w", w}, {"h", h}, {"node", row_layout_}}, this, 0,
                     XuiLists{&nodes_, nullptr, nullptr});
}

engine::Node* LayoutCell::FindNode(std::string_view name) const {
  auto it = nodes_.find(name);
  if (it == nodes_.end()) {
    // Logged once per cell kind and name, not for each row.
    if (engine::logging::FirstTime(engine::logging::Concat("LayoutCell ", Kind(), " ", name)))
      Log("LayoutCell: no node ", name, " in the row template");
    return nullptr;
  }
  return it->second.node.get();
}
