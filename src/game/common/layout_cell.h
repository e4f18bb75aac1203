#pragma once
// A list cell built from a row template (the `template` of a layout placeholder): the template's
// size, or the fallback without one, and its nodes found by name.
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/common/base_render.h"
#include "game/common/xui.h"

class LayoutCell : public BaseRender {
 public:
  LayoutCell(nlohmann::json row_layout, engine::Size fallback)
      : row_layout_(std::move(row_layout)), fallback_(fallback) {}

 protected:
  // Sizes the cell and builds the template's nodes under it.
  void BuildFromLayout();
  // A node the template built, or null with one log line.
  engine::Node* FindNode(std::string_view name) const;
  template <class T>
  T* FindNode(std::string_view name) const {
    return dynamic_cast<T*>(FindNode(name));
  }

 private:
  nlohmann::json row_layout_;
  engine::Size fallback_;
  XuiNodeList nodes_;
};
