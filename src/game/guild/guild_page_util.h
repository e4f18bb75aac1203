#pragma once
// Small helpers the guild pages and cells share.
#include <functional>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"

class XuiBaseView;

namespace guild_ui {

engine::RefPtr<engine::Text> AddText(engine::Node* parent, const char* name, double x, double y, int size = 20);
// A rich text of that size centred at (x, y), above the parent's pictures.
engine::RefPtr<engine::RichText> AddRichText(engine::Node* parent, const char* name, engine::Size size, double x,
                                             double y, int z = 1);
engine::RefPtr<engine::Button> AddButton(engine::Node* parent, const char* name, double x, double y,
                                         const std::string& title);
// Layout nodes of a window by name; a missing window or node does nothing.
using node_util::SetText;
void SetRich(XuiBaseView* view, std::string_view name, const std::string& text, double size = 20,
             COLOR3B colour = COLOR3B::WHITE);
using node_util::Show;
void OnClick(XuiBaseView* view, std::string_view name, std::function<void()> fn);
// On a cross server: floats the refusal and answers true.
bool RefuseOnCrossServer();
// What another player typed, safe for rich text: braces become parentheses, so no tag survives
// and the word filter sees every character.
std::string PlayerText(std::string_view text);

}  // namespace guild_ui
