#pragma once
// Small helpers the guild pages and cells share.
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"

namespace guild_ui {

engine::RefPtr<engine::Text> AddText(engine::Node* parent, const char* name, double x, double y, int size = 20);
// A rich text of that size centred at (x, y), above the parent's pictures.
engine::RefPtr<engine::RichText> AddRichText(engine::Node* parent, const char* name, engine::Size size, double x,
                                             double y, int z = 1);
engine::RefPtr<engine::Button> AddButton(engine::Node* parent, const char* name, double x, double y,
                                         const std::string& title);
// On a cross server: floats the refusal and answers true.
bool RefuseOnCrossServer();
// What another player typed, safe for rich text: braces become parentheses, so no tag survives
// and the word filter sees every character.
std::string PlayerText(std::string_view text);

}  // namespace guild_ui
