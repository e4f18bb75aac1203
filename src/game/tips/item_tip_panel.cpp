/*
 * Builds one fixed-size panel whose cell and text nodes are made once and then refilled for each
 * item. Create is the way in: it runs Build, which makes the nodes that SetItem writes to without
 * null checks. TextsOf is static and touches no node, so the same texts can be had without a
 * panel.
 */
#include "game/tips/item_tip_panel.h"

#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"

engine::RefPtr<ItemTipPanel> ItemTipPanel::Create() {
  auto p = engine::MakeRef<ItemTipPanel>();
  p->Build();
  return p;
}

void ItemTipPanel::Build() {
  SetName("item_tip_panel");
  SetContentSize({kW, kH});
  auto bg = engine::ImageView::Create(ResPath::GetCommon("bg_list_panel"));
  bg->SetScale9Enabled(true);
  bg->SetContentSize({kW, kH});
  bg->SetAnchorPoint({0, 0});
  AddChild(bg, 0);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("item_tip_panel_cell");
  cell_->SetPosition(16, kH - 96);
  AddChild(cell_.get(), 1);
  name_ = engine::Text::Create({}, 22);
  name_->SetName("txt_item_name");
  name_->SetAnchorPoint({0, 0.5});
  name_->SetPosition({110, kH - 36});
  AddChild(name_.get(), 1);
  type_ = engine::Text::Create({}, 18);
  type_->SetName("txt_item_type");
  type_->SetAnchorPoint({0, 0.5});
  type_->SetPosition({110, kH - 70});
  AddChild(type_.get(), 1);
  desc_ = engine::RichText::Create();
  desc_->SetName("rich_item_desc");
  desc_->SetWrapWidth(kW - 32);
  desc_->SetAnchorPoint({0, 1});
  // Positions count down from kH: at 260 the name sits at 224, the type at 190, and the
  // description hangs by its top edge from 148.
  desc_->SetPosition({16, kH - 112});
  AddChild(desc_.get(), 1);
}

ItemTipPanel::Texts ItemTipPanel::TextsOf(const ItemDataWrapper& item) {
  const ItemConfigPtr cfg = item.stdItem ? item.stdItem : ItemData::Config(item.item_id);
  if (!cfg) return {};
  // Only the description is escaped, because it alone goes through the rich text parser; name and
  // type go to plain text nodes.
  return {cfg->name, ItemData::GetItemTypeName(cfg->type), RichTextUtil::Escape(cfg->desc)};
}

void ItemTipPanel::SetItem(const ItemDataWrapper& item) {
  item_ = item;
  // Attached to the kept copy first, so the cell, TextsOf and later GetItem callers share one
  // configuration.
  if (!item_.stdItem) item_.stdItem = ItemData::Config(item_.item_id);
  const Texts t = TextsOf(item_);
  cell_->SetData(item_);
  name_->SetString(t.name);
  if (ItemData::Instance) {
    const COLOR3B c = ItemData::Instance->GetItemColor(item_.item_id);
    name_->SetTextColor({c.r, c.g, c.b});
  }
  type_->SetString(t.type);
  RichTextUtil::ParseRichText(desc_.get(), t.desc, 20, COLOR3B::OLIVE);
  SetVisible(true);
}
