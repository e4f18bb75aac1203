/*
 * Measures and splits UTF-8 text by arithmetic on code points, with no font involved.
 * NextCodePoint is the single decoder that the counting, truncating, measuring and wrapping loops
 * use to step through the bytes, so they agree on where a character starts. Widths come from
 * CodePointWidth, and MeasureText combines the wrapped lines with their widths. No state is kept
 * between calls.
 */
#include "engine/text_metrics.h"

#include <algorithm>

namespace engine {

// Both ends of a range count as wide. U+FF60 is wide, while U+FF61, where the halfwidth forms
// start, falls outside and stays narrow.
bool IsWideCodePoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Requires i < s.size(), since the lead byte is read unchecked. i moves on by at least one in
// every branch, which is what ends the callers' loops.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 1) {
    ++i;
    return b0;
  }
  // A stray continuation byte or a sequence cut off by the end of the text uses up one byte, so
  // decoding resumes at the very next one.
  if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E4
  // B8 AD gives 4, then 0x138, then 0x4E2D.
  char32_t cp = b0 & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char b = byte(i + static_cast<std::size_t>(k));
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(len);
  return cp;
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) NextCodePoint(text, i);
  return n;
}

// Cuts at a code point boundary, so a multi-byte character is kept whole or dropped. An n past the
// end returns the whole text.
std::string TruncateCodePoints(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < text.size(); ++k) NextCodePoint(text, i);
  return std::string(text.substr(0, i));
}

double CodePointWidth(char32_t cp, double font_size) { return (IsWideCodePoint(cp) ? 1.0 : 0.5) * font_size; }

double MeasureLineWidth(std::string_view text, double font_size) {
  double w = 0;
  for (std::size_t i = 0; i < text.size();) w += CodePointWidth(NextCodePoint(text, i), font_size);
  return w;
}

std::vector<std::string> LayoutLines(std::string_view text, double font_size, double wrap_width) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::string cur;
  double w = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t at = i;
    char32_t cp = NextCodePoint(text, i);
    if (cp == U'\n') {
      lines.push_back(std::move(cur));
      // A moved-from string has an unspecified value, so it must be cleared before it is reused.
      cur.clear();
      w = 0;
      continue;
    }
    double cw = CodePointWidth(cp, font_size);
    // The w > 0 test lets a code point wider than the wrap width have its own line instead of
    // leaving an empty one before it. At size 20 and width 30, "abcd" gives "abc" and "d".
    if (wrap_width > 0 && w > 0 && w + cw > wrap_width) {
      lines.push_back(std::move(cur));
      cur.clear();
      w = 0;
    }
    cur.append(text.substr(at, i - at));
    w += cw;
  }
  // Runs even when cur is empty, so "a\n" gives two lines, the second empty.
  lines.push_back(std::move(cur));
  return lines;
}

Size MeasureText(std::string_view text, double font_size, double wrap_width) {
  auto lines = LayoutLines(text, font_size, wrap_width);
  double w = 0;
  for (const auto& l : lines) w = std::max(w, MeasureLineWidth(l, font_size));
  return {w, font_size * static_cast<double>(lines.size())};
}

}  // namespace engine
