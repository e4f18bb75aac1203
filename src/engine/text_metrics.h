#pragma once
// Deterministic text measurement: a narrow code point is 0.5 × the font size wide, an East Asian
// wide or fullwidth one 1.0 ×; a line is one font size high. Bytes that are not valid UTF-8
// count as one narrow code point each.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

bool IsWideCodePoint(char32_t cp);
// Decodes one code point at text[i] and advances i (invalid bytes give U+FFFD, one byte).
char32_t NextCodePoint(std::string_view text, std::size_t& i);
std::size_t CodePointCount(std::string_view text);
// The first n code points.
std::string TruncateCodePoints(std::string_view text, std::size_t n);
double CodePointWidth(char32_t cp, double font_size);
// Width of text without line breaks.
double MeasureLineWidth(std::string_view text, double font_size);
// Lines split at '\n' and, when wrap_width > 0, before a code point that would pass it.
std::vector<std::string> LayoutLines(std::string_view text, double font_size, double wrap_width = 0);
// Widest line by lines × font size; empty text is 0 × 0.
Size MeasureText(std::string_view text, double font_size, double wrap_width = 0);

}  // namespace engine
