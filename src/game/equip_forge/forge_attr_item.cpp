/*
 * Fills the attribute rows of the forge windows: a row makes or finds its nodes in CreateChild and
 * rewrites their text in OnFlush from the data record it holds. ForgeAttrItem takes its nodes from
 * a layout template and its text key, colours and arrow from a Style, so the next-value row
 * differs in little more than constructor arguments. CurStrenEqpAttrItem makes its nodes in code
 * instead.
 */
#include "game/equip_forge/forge_attr_item.h"

#include <string>

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui_base_view.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

void ForgeAttrItem::CreateChild() {
  BuildFromLayout();
  rich_ = FindNode<engine::RichText>("rich_txt");
  // Hidden until a flush with data decides, so a row without data shows no arrow.
  if (engine::Node* up = FindNode("upPic")) up->SetVisible(false);
}

void ForgeAttrItem::OnFlush() {
  const RoleData::AttrStr* attr = GetDataAs<RoleData::AttrStr>();
  if (!attr) return;
  if (engine::Node* up = FindNode("upPic")) up->SetVisible(style_.up_arrow);
  if (!rich_) return;
  // A special type overrides the style's value colour as well: in a next-value list such a line is
  // ff8533 throughout, not 01e206.
  const bool special = style_.special && RoleData::IsSpecialAttrType(attr->type);
  const std::string name_colour(special ? kSpecialColour : kNameColour);
  const std::string value_colour(special ? kSpecialColour : style_.value_colour);
  RichTextUtil::ParseRichText(rich_, FormatText(Language::Text("EquipForge", style_.text_key), name_colour,
                                                attr->type_str, value_colour, attr->value_str));
}

void CurStrenEqpAttrItem::CreateChild() {
  SetContentSize({kWidth, kHeight});
  auto text = [this](std::string name, double x) {
    auto t = engine::RichText::Create();
    t->SetName(std::move(name));
    t->SetAnchorPoint({0, 0.5});
    t->SetPosition(x, kHeight / 2);
    AddChild(t, 1);
    return t;
  };
  cur_ = text("cur_rich", 0);
  arrow_ = engine::ImageView::Create(ResPath::GetCommon("up_arrow"));
  arrow_->SetName("arrow");
  arrow_->SetAnchorPoint({0.5, 0.5});
  arrow_->SetRotation(90);
  // Half of kWidth 360 is 180, so the arrow centres on x 200 and the next value starts at 220.
  arrow_->SetPosition(kWidth / 2 + 20, kHeight / 2);
  AddChild(arrow_, 1);
  nxt_ = text("nxt_rich", kWidth / 2 + 40);
}

void CurStrenEqpAttrItem::OnFlush() {
  const Data* d = GetDataAs<Data>();
  if (!d || !cur_ || !nxt_) return;
  const std::string line = FormatText(Language::Text("EquipForge", "StrengthenAttr"), ForgeAttrItem::kNameColour,
                                      d->type_str, ForgeAttrItem::kValueColour, d->cur_val.value_or("0"));
  RichTextUtil::ParseRichText(cur_.get(), line, 20);
  // The call runs with an empty string too; skipping it would leave the next value of the previous
  // data standing.
  RichTextUtil::ParseRichText(
      nxt_.get(), d->nxt_val ? FormatText(Language::Text("EquipForge", "CurEqpNxtAttr"), *d->nxt_val) : "", 20);
}

std::unique_ptr<ListView> MakeForgeAttrList(XuiBaseView* view, std::string_view ph_name, std::string_view host_name,
                                            std::string_view row_ph, bool next) {
  if (!view) return nullptr;
  engine::Node* host = view->GetNode(host_name);
  const LayoutListStyle style{.name = ph_name, .interval = 3, .z = 100};
  return next ? MakeLayoutList<ForgeNxtAttrItem>(*view, host, ph_name, row_ph, style)
              : MakeLayoutList<ForgeAttrItem>(*view, host, ph_name, row_ph, style);
}
