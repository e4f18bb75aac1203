/*
 * Draws one hallow as a cell: CreateChild looks up the layout's nodes once, OnFlush paints them
 * from the row and OnSelectChange toggles the select mark. A node the layout lacks is skipped.
 */
#include "game/hallow/hallow_item_render.h"

#include <string>

#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"

void HallowItemRender::CreateChild() {
  BuildFromLayout();
  bg_ = FindNode<engine::ImageView>("img_hallow_bg");
  icon_ = FindNode<engine::ImageView>("img_hallow_icon");
  name_ = FindNode<engine::ImageView>("img_hallow_name");
  active_ = FindNode<engine::ImageView>("img_hallow_actived");
  remind_ = FindNode<engine::ImageView>("img_hallow_remind");
  select_ = FindNode<engine::ImageView>("img_hallow_select");
  desc_ = FindNode<engine::RichText>("rich_hallow_desc");
  // The layout's box, before any text sizes the node to itself.
  if (desc_) desc_width_ = desc_->GetContentSize().width;
  if (select_) select_->SetVisible(false);
}

void HallowItemRender::OnFlush() {
  SetName("hallow_item_" + std::to_string(GetIndex()));
  const HallowRow* row = GetDataAs<HallowRow>();
  // With no row the cell keeps what it showed before, apart from its name.
  if (!row) return;
  const bool on = row->state == 1;
  if (active_) active_->SetVisible(on);
  if (name_) {
    name_->LoadTexture(ResPath::GetHallow("name_" + std::to_string(row->id)));
    name_->SetGrey(!on);
  }
  if (icon_) {
    icon_->LoadTexture(ResPath::GetHallow(std::to_string(row->id)));
    icon_->SetGrey(!on);
  }
  if (bg_) bg_->LoadTexture(ResPath::GetHallow(on ? "bg_2" : "bg_3"));
  if (desc_) {
    const bool failed = !on && HallowData::IsCondFailed(*row);
    // Escape keeps markup characters in the configured text from being read as rich text tags. Red
    // marks a hallow not yet activated for which no condition holds.
    RichTextUtil::ParseRichText(
        desc_, "{wordcolor;" + std::string(failed ? "ff0000" : "feffe6") + ";" + RichTextUtil::Escape(row->desc) + "}");
    // One line centred on its box, shrunk to the box's width when it would reach over the
    // neighbouring cell.
    const double width = desc_->GetLaidOutSize().width;
    // With a box of 200, a text 250 wide is scaled to 0.8. A text that fits sets 1 again, so a
    // cell flushed with another row does not keep the older scale.
    desc_->SetScale(desc_width_ > 0 && width > desc_width_ ? desc_width_ / width : 1);
  }
  if (remind_) remind_->SetVisible(HallowData::CanActivate(*row));
}

void HallowItemRender::OnSelectChange(bool selected) {
  if (select_) select_->SetVisible(selected);
}
