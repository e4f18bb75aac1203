/*
 * Draws a step title as a numeral image above a name, both created in CreateChild and filled from
 * the row's data in OnFlush.
 */
#include "game/arena/item/arena_title_render.h"

#include <algorithm>

#include "game/common/res_path.h"

std::string ArenaTitleRender::NumeralImage(int cell_index, int cfg_idx) {
  const int style = std::min(3, cell_index);
  // Maps the index onto 1 to 5, even for zero or below: 7 gives 2 and the image suffix 4, while 0
  // gives 5 and the suffix 1.
  const int position = ((cfg_idx - 1) % 5 + 5) % 5 + 1;
  return ResPath::GetArena("ronum_" + std::to_string(style) + "_" + std::to_string(6 - position));
}

void ArenaTitleRender::CreateChild() {
  SetContentSize(size_);
  img_step_ = engine::ImageView::Create();
  img_step_->SetName("img_step");
  img_step_->SetPosition(size_.width / 2, size_.height / 2 + 15);
  txt_name_ = engine::Text::Create("", 22);
  txt_name_->SetName("txt_name");
  txt_name_->SetPosition(size_.width / 2, 15);
  txt_name_->SetTextColor({255, 236, 133});
  AddChild(img_step_);
  AddChild(txt_name_);
}

void ArenaTitleRender::OnFlush() {
  const auto* d = GetDataAs<ArenaTitleData>();
  if (!d) return;
  img_step_->LoadTexture(NumeralImage(cell_index_, d->cfg_idx));
  txt_name_->SetString(d->cfg.StepName);
}
