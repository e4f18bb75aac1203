/*
 * Two line classes that share the centring in CreateChild and differ in the style handed up to
 * ForgeAttrItem: the second uses the next-value colour and sets the last style flag.
 */
#pragma once
// The sprite-vein page's attribute lines: centred, every type in the line's own colours.
#include "game/equip_forge/forge_attr_item.h"

class ForgeSpriteAttrItem : public ForgeAttrItem {
 public:
  explicit ForgeSpriteAttrItem(nlohmann::json row_layout)
      : ForgeSpriteAttrItem(std::move(row_layout), {"StrengthenAttr2", kValueColour, false, false}) {}
  const char* Kind() const override { return "ForgeSpriteAttrItem"; }

 protected:
  // Protected so that a derived line can bring its own style and still be centred.
  ForgeSpriteAttrItem(nlohmann::json row_layout, Style style) : ForgeAttrItem(std::move(row_layout), style) {}
  void CreateChild() override;
};

class ForgeSpriteNxtAttrItem : public ForgeSpriteAttrItem {
 public:
  explicit ForgeSpriteNxtAttrItem(nlohmann::json row_layout)
      : ForgeSpriteAttrItem(std::move(row_layout),
                            {"StrengthenAttr2", ForgeNxtAttrItem::kNxtValueColour, false, true}) {}
  const char* Kind() const override { return "ForgeSpriteNxtAttrItem"; }
};
