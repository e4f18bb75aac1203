#pragma once
// A list cell for one formatted attribute line (RoleData::AttrStr): "name value" as rich text,
// the special attribute types in their own colour.
#include <memory>
#include <string_view>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"

class XuiBaseView;

class ForgeAttrItem : public LayoutCell {
 public:
  struct Style {
    std::string_view text_key;
    std::string_view value_colour;
    bool special = true;  // special types in their own colour
    bool up_arrow = false;
  };
  static constexpr std::string_view kNameColour = "a8a58b";
  static constexpr std::string_view kValueColour = "feffe6";
  static constexpr std::string_view kSpecialColour = "ff8533";

  explicit ForgeAttrItem(nlohmann::json row_layout)
      : ForgeAttrItem(std::move(row_layout), {"StrengthenAttr", kValueColour, true, false}) {}
  const char* Kind() const override { return "ForgeAttrItem"; }

 protected:
  ForgeAttrItem(nlohmann::json row_layout, Style style) : LayoutCell(std::move(row_layout), {300, 30}), style_(style) {}
  void CreateChild() override;
  void OnFlush() override;
  // The lines show no selection frame.
  void CreateSelectEffect() override {}

 private:
  Style style_;
  engine::RichText* rich_ = nullptr;
};

// The value after the next raise, in green beside an up arrow.
class ForgeNxtAttrItem : public ForgeAttrItem {
 public:
  static constexpr std::string_view kNxtValueColour = "01e206";
  explicit ForgeNxtAttrItem(nlohmann::json row_layout)
      : ForgeAttrItem(std::move(row_layout), {"StrengthenAttr2", kNxtValueColour, true, true}) {}
  const char* Kind() const override { return "ForgeNxtAttrItem"; }
};

// A vertical list of attribute lines over the placeholder `ph_name`, inside `host_name`, its rows
// built from the template of the placeholder `row_ph` (next: ForgeNxtAttrItem rows) and named as
// the placeholder; nothing when a node is missing.
std::unique_ptr<ListView> MakeForgeAttrList(XuiBaseView* view, std::string_view ph_name, std::string_view host_name,
                                            std::string_view row_ph, bool next);
