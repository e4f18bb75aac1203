#pragma once
// The compose window's own cells: the attribute lines (now, next star, awakening), the preview
// of the coming steps, the four skill slots and the way row with an underlined go button.
#include <optional>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/bag/small_gift_data.h"
#include "game/shop/shop_data.h"
#include "game/tips/way_row.h"
// After the row types, which its inline readers need whole.
#include "game/compose/cell/compose_shop_cells.h"
#include "game/compose/compose_data.h"
#include "game/skill/skill_data.h"

// One attribute line (RoleData::AttrStr) as rich text in fixed colours.
class ComposeAttrLine : public BaseRender {
 public:
  struct Style {
    std::string_view text_key;  // of the EquipForge texts
    std::string_view name_colour;
    std::string_view value_colour;
    std::optional<double> font_size;  // the rich text's default without one
    bool up_arrow = false;
  };
  static constexpr double kWidth = 260;
  static constexpr double kHeight = 26;

  explicit ComposeAttrLine(Style style) : style_(style) {}
  engine::RichText* GetText() const { return text_.get(); }
  engine::ImageView* GetUpArrow() const { return up_.get(); }
  const char* Kind() const override { return "ComposeAttrLine"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  Style style_;
  engine::RefPtr<engine::RichText> text_;
  engine::RefPtr<engine::ImageView> up_;
};

class CurComposeAttrItem : public ComposeAttrLine {
 public:
  CurComposeAttrItem() : ComposeAttrLine({"StrengthenAttr", "a8a58b", "feffe6", 18, false}) {}
  const char* Kind() const override { return "CurComposeAttrItem"; }
};

class NextComposeAttrItem : public ComposeAttrLine {
 public:
  NextComposeAttrItem() : ComposeAttrLine({"StrengthenAttr2", "a8a58b", "01e206", 18, true}) {}
  const char* Kind() const override { return "NextComposeAttrItem"; }
};

// The awakening's attributes, one colour for name and value whatever the type.
class ComposeJueXingAttrRender : public ComposeAttrLine {
 public:
  ComposeJueXingAttrRender() : ComposeAttrLine({"StrengthenAttr", "fe8532", "fe8532", std::nullopt, false}) {}
  const char* Kind() const override { return "ComposeJueXingAttrRender"; }
};

// One coming step of a track, as the window builds it.
struct ComposePreviewRow {
  int is_bind = 1;
  std::string icon;  // the step's icon2
  int tier = 0;      // the step number
  int bgquality = 0;
  int iconeffect = 0;
  int compose_star = 0;  // the track's stars per step
  int compose_type = 0;  // the track
  ComposeStepCfg compose_cfg;
};

// The step's picture in an item frame and its name; a touch opens the step's tip.
class ComposePreviewItemRender : public BaseRender {
 public:
  static constexpr double kWidth = 90;
  static constexpr double kHeight = 110;

  BaseCell* GetCell() const { return cell_.get(); }
  engine::Text* GetNameText() const { return name_.get(); }
  // The touch on the item: the step's tip without buttons; nothing for a step the track lacks.
  void OnClickItem();
  const char* Kind() const override { return "ComposePreviewItemRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_;
};

// A skill level a track's step grants, with the role's own record of the skill.
struct ComposeSkillRow {
  ComposeSkillInfo info;
  std::optional<SkillInfo> skillData;
};

// The skill's picture, in colour with its name once the role holds the level, greyed with the
// step it needs otherwise; a touch opens the skill tip.
class ComposeSkillCell : public BaseRender {
 public:
  static constexpr double kWidth = 75;
  static constexpr double kHeight = 110;

  engine::ImageView* GetIcon() const { return icon_.get(); }
  engine::Text* GetText() const { return text_.get(); }
  bool IsGrey() const { return grey_; }
  const char* Kind() const override { return "ComposeSkillCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_, icon_;
  engine::RefPtr<engine::Text> text_;
  bool grey_ = false;
};

// The compose window's way row: the shared way cell with its go button's title underlined.
class ComposeWayItem2 : public ComposeWayItem {
 public:
  ComposeWayItem2() { underline_title_ = true; }
  const char* Kind() const override { return "ComposeWayItem2"; }
};
