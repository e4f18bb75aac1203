/*
 * Draws one option of a list as a caption centred on a button image. OnFlush only rewrites the
 * caption, so a cell whose data is gone keeps its button but reads blank.
 */
#include "game/guild/cell/guild_storage_cells.h"

#include "engine/widgets.h"

void ChoiceItemRender::CreateChild() {
  SetContentSize({kW, kH});
  auto bg = engine::ImageView::Create("res/xui/common/btn_105.png");
  bg->SetName("img_choice_bg");
  bg->SetScale9Enabled(true);
  bg->SetContentSize({kW - 6, kH - 6});
  bg->SetPosition(kW / 2, kH / 2);
  AddChild(bg, 0);
  label_ = engine::Text::Create("", 20);
  label_->SetName("txt_choice");
  label_->SetPosition(kW / 2, kH / 2);
  AddChild(label_, 1);
}

void ChoiceItemRender::OnFlush() {
  const GuildStorageChoice* c = GetDataAs<GuildStorageChoice>();
  label_->SetString(c ? c->btnText : "");
}
