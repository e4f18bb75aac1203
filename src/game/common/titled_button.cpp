/*
 * Builds a stretched button of the caller's width and a fixed height of 44, adds it to `parent`,
 * which must not be null, and returns a counted reference.
 */
#include "game/common/titled_button.h"

engine::RefPtr<engine::Button> MakeTitledButton(engine::Node* parent, const char* name, double x, double y,
                                                const std::string& title, double width) {
  auto b = engine::Button::Create("res/xui/common/btn_105.png");
  b->SetName(name);
  b->SetScale9Enabled(true);
  b->SetContentSize({width, 44});
  b->SetAnchorPoint({0.5, 0.5});
  b->SetPosition(x, y);
  b->SetTitleText(title);
  b->SetTitleFontSize(20);
  parent->AddChild(b, 1);
  return b;
}
