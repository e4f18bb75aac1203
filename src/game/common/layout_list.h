#pragma once
// A list laid over a window's placeholder: the placeholder gives the list's rectangle, and a
// second placeholder the layout template each row's cell builds from.
#include <memory>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

struct LayoutListStyle {
  std::string_view name = {};  // the view's node name; empty leaves it unnamed
  double interval = 0;         // between the rows
  double margin = 0;           // before the first row and after the last
  ListView::Direction direction = ListView::Direction::Vertical;
  int z = 0;
  // Rows this tall (and the interval) fill the area with empty cells; 0 leaves it.
  double fill_row_h = 0;
};

// Cells of class Render, each built from the same row template.
template <class Render>
RenderFactory LayoutRowFactory(nlohmann::json row) {
  return [row = std::move(row)] { return engine::RefPtr<BaseRender>(engine::MakeRef<Render>(row)); };
}

// A list under `parent` over the rectangle of the placeholder `area_ph`; null when the parent or
// the placeholder is missing (the window logs the placeholder).
std::unique_ptr<ListView> MakeLayoutList(XuiBaseView& view, engine::Node* parent, std::string_view area_ph,
                                         RenderFactory factory, const LayoutListStyle& style = {});

// The same with the cells made by `make_factory` from the template of the placeholder `row_ph`,
// which is read only once the list can be made.
std::unique_ptr<ListView> MakeLayoutList(XuiBaseView& view, engine::Node* parent, std::string_view area_ph,
                                         std::string_view row_ph, RenderFactory (*make_factory)(nlohmann::json),
                                         const LayoutListStyle& style = {});

template <class Render>
std::unique_ptr<ListView> MakeLayoutList(XuiBaseView& view, engine::Node* parent, std::string_view area_ph,
                                         std::string_view row_ph, const LayoutListStyle& style = {}) {
  return MakeLayoutList(view, parent, area_ph, row_ph, &LayoutRowFactory<Render>, style);
}

// A list filling the whole of the window's node `pane`, its cells of class Render built from the
// template of the placeholder `row_ph`; null when the node or the placeholder is missing.
std::unique_ptr<ListView> MakePaneList(XuiBaseView& view, std::string_view pane, std::string_view row_ph,
                                       RenderFactory (*make_factory)(nlohmann::json), const LayoutListStyle& style);
template <class Render>
std::unique_ptr<ListView> MakePaneList(XuiBaseView& view, std::string_view pane, std::string_view row_ph,
                                       const LayoutListStyle& style = {}) {
  return MakePaneList(view, pane, row_ph, &LayoutRowFactory<Render>, style);
}
