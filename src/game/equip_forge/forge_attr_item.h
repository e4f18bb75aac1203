#pragma once
// A list cell for one formatted attribute line (RoleData::AttrStr): "name value" as rich text,
// the special attribute types in their own colour.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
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

// One attribute now and after the next raise, side by side: the current value ("0" while it has
// none) and, past an arrow, the next one (empty while it has none).
class CurStrenEqpAttrItem : public BaseRender {
 public:
  struct Data {
    std::string type_str;
    std::optional<std::string> cur_val;
    std::optional<std::string> nxt_val;
  };
  static constexpr double kWidth = 360;
  static constexpr double kHeight = 30;
  const char* Kind() const override { return "CurStrenEqpAttrItem"; }
  engine::RichText* GetCurText() const { return cur_.get(); }
  engine::RichText* GetNxtText() const { return nxt_.get(); }
  engine::ImageView* GetArrow() const { return arrow_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> cur_;
  engine::RefPtr<engine::RichText> nxt_;
  engine::RefPtr<engine::ImageView> arrow_;
};

// A vertical list of attribute lines over the placeholder `ph_name`, inside `host_name`, its rows
// built from the template of the placeholder `row_ph` (next: ForgeNxtAttrItem rows) and named as
// the placeholder; nothing when a node is missing.
std::unique_ptr<ListView> MakeForgeAttrList(XuiBaseView* view, std::string_view ph_name, std::string_view host_name,
                                            std::string_view row_ph, bool next);
