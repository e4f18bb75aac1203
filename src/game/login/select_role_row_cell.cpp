/*
 * Fills a role-list row in steps shared by its subclasses, which supply the texts for the two row
 * kinds.
 */
#include "game/login/select_role_row_cell.h"

#include "game/common/language.h"

void SelectRoleRowCell::FindRowNodes(std::string_view head) {
  name_ = FindNode<engine::RichText>("rich_role_name");
  info_ = FindNode<engine::RichText>("rich_server_name");
  create_ = FindNode<engine::Text>("lbl_create_role");
  head_ = FindNode<engine::ImageView>(head);
  if (create_) create_->SetString(Language::Text("Login", "CreateRole"));
}

void SelectRoleRowCell::OnFlush() {
  const SelectRoleRow* row = GetDataAs<SelectRoleRow>();
  // Without data the row keeps what it last showed.
  if (!row) return;
  SetName("role_row_" + std::to_string(GetIndex()));
  if (create_) create_->SetVisible(row->is_create);
  if (head_) head_->SetVisible(!row->is_create);
  if (row->is_create) ShowCreateRow();
  else ShowRole(row->role);
}

void SelectRoleRowCell::SetPlainRich(engine::RichText* rich, const std::string& text, double size) {
  if (!rich) return;
  // Clearing comes before the empty check, so an empty text blanks the line and a refill never
  // adds to old text.
  rich->ClearElements();
  if (!text.empty()) rich->PushBackElement(engine::RichSegment::MakeText(text, {0xff, 0xf0, 0xc8}, size));
}
