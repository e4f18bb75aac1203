#pragma once
// A rich text kept to a number of lines: what would lay out past them is dropped.
#include <cstddef>

#include "engine/text.h"

// Cuts the node's elements so that they lay out in at most `max_lines` lines (0: no limit).
void LimitRichTextLines(engine::RichText* node, std::size_t max_lines);
