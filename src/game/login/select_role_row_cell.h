#pragma once
// A row of the select-role lists (the combined window and the audit one): a role, or the offer to
// create one. The windows differ in the head picture and in what the role's lines say.
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/layout_cell.h"
#include "game/login/combine_select_role_view.h"

class SelectRoleRowCell : public LayoutCell {
 protected:
  using LayoutCell::LayoutCell;

  // The name line, the second line, the create label (titled) and the head picture named `head`.
  void FindRowNodes(std::string_view head);
  void OnFlush() override;
  void CreateSelectEffect() override {}
  // A create row's lines are emptied; a role row shows the role.
  virtual void ShowCreateRow() = 0;
  virtual void ShowRole(const RoleListEntry& role) = 0;
  // Plain segments: a name is shown as it came, never read as markup.
  static void SetPlainRich(engine::RichText* rich, const std::string& text, double size);

  engine::RichText *name_ = nullptr, *info_ = nullptr;
  engine::Text* create_ = nullptr;
  engine::ImageView* head_ = nullptr;
};
