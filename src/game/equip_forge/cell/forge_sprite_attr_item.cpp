/*
 * Lets the base build the line first, then centres its rich text horizontally, keeping the
 * vertical anchor.
 */
#include "game/equip_forge/cell/forge_sprite_attr_item.h"

#include "engine/text.h"

void ForgeSpriteAttrItem::CreateChild() {
  ForgeAttrItem::CreateChild();
  if (auto* rich = FindNode<engine::RichText>("rich_txt")) {
    rich->SetAnchorPoint({0.5, rich->GetAnchorPoint().y});
    rich->SetPositionX(GetContentSize().width / 2);
  }
}
