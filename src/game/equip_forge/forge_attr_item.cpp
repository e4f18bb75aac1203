#include "game/equip_forge/forge_attr_item.h"

#include <string>

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

void ForgeAttrItem::CreateChild() {
  BuildFromLayout();
  rich_ = FindNode<engine::RichText>("rich_txt");
  if (engine::Node* up = FindNode("upPic")) up->SetVisible(false);
}

void ForgeAttrItem::OnFlush() {
  const RoleData::AttrStr* attr = GetDataAs<RoleData::AttrStr>();
  if (!attr) return;
  if (engine::Node* up = FindNode("upPic")) up->SetVisible(style_.up_arrow);
  if (!rich_) return;
  const bool special = style_.special && RoleData::IsSpecialAttrType(attr->type);
  const std::string name_colour(special ? kSpecialColour : kNameColour);
  const std::string value_colour(special ? kSpecialColour : style_.value_colour);
  RichTextUtil::ParseRichText(rich_, FormatText(Language::Text("EquipForge", style_.text_key), name_colour,
                                                attr->type_str, value_colour, attr->value_str));
}
