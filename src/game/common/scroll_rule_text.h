#pragma once
// A rules text in a scroll area: one rich text at the top of the area, wrapped at `width`; the
// inner height is the larger of the text's height plus `pad` and the area's own, scrolled to the
// top. Calling it again on the same area replaces the text.
#include <string_view>

#include "engine/list_view.h"
#include "engine/text.h"
#include "game/common/colours.h"

engine::RichText* ScrollRuleText(engine::ScrollView* scroll, std::string_view text, double width, double font_size,
                                 COLOR3B colour, double pad = 10);
