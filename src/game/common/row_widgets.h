/*
 * Builds row widgets in one pattern: make the widget, name it, place it, add it to the parent,
 * return a counted reference. The parent is used without a check, so it must not be null. By
 * default the background takes layer 0, pictures 1, texts 2 and buttons 3, so a label draws over a
 * picture whichever was made first.
 */
#pragma once
// The few widgets activity rows build in code rather than from a layout: pictures, labels,
// rich texts and buttons placed by their centre, and the row's panel background.
#include <string>
#include <string_view>
#include <utility>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/res_path.h"

namespace row_widgets {

inline engine::RefPtr<engine::ImageView> Image(engine::Node* parent, std::string_view name, std::string path, double x,
                                               double y, int z = 1) {
  auto img = engine::MakeRef<engine::ImageView>();
  img->SetName(std::string(name));
  img->LoadTexture(std::move(path));
  img->SetAnchorPoint({0.5, 0.5});
  img->SetPosition({x, y});
  parent->AddChild(img.get(), z);
  return img;
}

// The text starts empty and the caller fills it through the returned reference. An anchor of {0,
// 0.5} turns x into the text's left edge instead of its centre.
inline engine::RefPtr<engine::Text> Label(engine::Node* parent, std::string_view name, double size, double x, double y,
                                          engine::Vec2 anchor = {0.5, 0.5}, int z = 2) {
  auto t = engine::Text::Create({}, size);
  t->SetName(std::string(name));
  t->SetAnchorPoint(anchor);
  t->SetPosition({x, y});
  parent->AddChild(t.get(), z);
  return t;
}

inline engine::RefPtr<engine::RichText> Rich(engine::Node* parent, std::string_view name, double x, double y,
                                             engine::Vec2 anchor = {0.5, 0.5}, int z = 2) {
  auto r = engine::RichText::Create();
  r->SetName(std::string(name));
  r->SetAnchorPoint(anchor);
  r->SetPosition({x, y});
  parent->AddChild(r.get(), z);
  return r;
}

inline engine::RefPtr<engine::Button> Btn(engine::Node* parent, std::string_view name, double x, double y,
                                          std::string title) {
  auto b = engine::MakeRef<engine::Button>();
  b->SetName(std::string(name));
  b->LoadTextures(ResPath::GetCommon("btn_102"));
  b->SetContentSize({130, 50});
  b->SetAnchorPoint({0.5, 0.5});
  b->SetPosition({x, y});
  b->SetTitleText(std::move(title));
  b->SetTitleFontSize(22);
  parent->AddChild(b.get(), 3);
  return b;
}

// The panel stands 2 inside the row on all sides: a row of 600 by 100 gets a 596 by 96 panel
// centred at (300, 50). A second call on the same row would add another panel.
inline void RowBg(BaseRender& row, double w, double h, int opacity = 255) {
  row.SetContentSize({w, h});
  auto bg = Image(&row, "row_bg", ResPath::GetCommon("bg_list_panel"), w / 2, h / 2, 0);
  bg->SetScale9Enabled(true);
  bg->SetContentSize({w - 4, h - 4});
  bg->SetOpacity(opacity);
}

}  // namespace row_widgets
