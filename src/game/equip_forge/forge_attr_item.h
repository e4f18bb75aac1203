#pragma once
// A list cell for one formatted attribute line (RoleData::AttrStr): "name value" as rich text,
// the special attribute types in their own colour.
#include "game/common/layout_cell.h"

class ForgeAttrItem : public LayoutCell {
 public:
  static constexpr std::string_view kNameColour = "a8a58b";
  static constexpr std::string_view kValueColour = "feffe6";
  static constexpr std::string_view kSpecialColour = "ff8533";

  explicit ForgeAttrItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {300, 30}) {}
  const char* Kind() const override { return "ForgeAttrItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RichText* rich_ = nullptr;
};
