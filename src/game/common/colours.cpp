/*
 * Converts between colour structs, hex text and packed numbers. The text readers check the length
 * first and then share FromHexPairs, which reads each channel on its own, so one unreadable pair
 * leaves the other two intact. The pointer overloads only deal with null and pass the rest on.
 */
#include "game/common/colours.h"

#include <charconv>
#include <cstdio>

#include "engine/log.h"

namespace {

// Both characters must be hex digits; anything else (sign, space, "0x") counts as unreadable.
std::uint8_t HexPairOr255(std::string_view pair) {
  unsigned value = 0;
  auto [end, ec] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
  // The end check catches half-read pairs: "1g" parses as 1 but stops at the g, so it gives 255.
  if (ec != std::errc{} || end != pair.data() + pair.size()) return 255;
  return static_cast<std::uint8_t>(value);
}

COLOR3B FromHexPairs(std::string_view rgb) {
  // Needs at least four characters, since substr throws when its start lies past the end; both
  // callers pass exactly six.
  return {HexPairOr255(rgb.substr(0, 2)), HexPairOr255(rgb.substr(2, 2)), HexPairOr255(rgb.substr(4, 2))};
}

}  // namespace

std::string ColourHexFirstSix(std::uint32_t colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(colour));
  // The format writes at least six digits, so six bytes are there to copy: 0x1ff00 gives "01ff00",
  // and 0xff123456 gives "ff1234".
  return std::string(buf, 6);
}

std::string C3b2Str(const COLOR3B& colour) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(6, '0');
  const std::uint8_t channels[] = {colour.r, colour.g, colour.b};
  for (std::size_t i = 0; i < 3; ++i) {
    text[2 * i] = kDigits[channels[i] >> 4];
    text[2 * i + 1] = kDigits[channels[i] & 0xF];
  }
  return text;
}

COLOR3B Str2C3b(std::string_view text) {
  if (text.size() != 6) {
    ErrorLog("Str2C3b");
    return COLOR3B::WHITE;
  }
  return FromHexPairs(text);
}

COLOR3B Str2C3b(const char* text) {
  // Caught here because building a string_view from a null pointer is undefined.
  if (text == nullptr) {
    ErrorLog("Str2C3b");
    return COLOR3B::WHITE;
  }
  return Str2C3b(std::string_view(text));
}

COLOR3B Str2C3bEx(std::string_view text) {
  if (text.size() != 8) {
    ErrorLog("Str2C3bEx");
    return COLOR3B::WHITE;
  }
  // Skips the alpha pair: "80ff0000" is read as "ff0000".
  return FromHexPairs(text.substr(2));
}

COLOR3B Str2C3bEx(const char* text) {
  if (text == nullptr) {
    ErrorLog("Str2C3bEx");
    return COLOR3B::WHITE;
  }
  return Str2C3bEx(std::string_view(text));
}

COLOR3B UInt2C3b(std::uint32_t argb) {
  switch (argb) {
    case 0xFFFFFFFFu:
      return COLOR3B::WHITE;
    case 0xFFFF0000u:
      return COLOR3B::RED;
    case 0xFF00FF00u:
      return COLOR3B::GREEN;
    default:
      break;
  }
  // Each cast keeps only the lowest byte after the shift: 0x80102030 gives 16, 32, 48.
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb)};
}

COLOR4F UInt2C4f(std::uint32_t argb) {
  auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
  return {channel(16), channel(8), channel(0), 1.0f};
}

bool IsC3bEqual(const COLOR3B& a, const COLOR3B& b) { return a == b; }
