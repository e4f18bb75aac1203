#include "engine/platform/utf8.h"

#include <algorithm>
#include <iterator>

namespace engine::utf8 {
namespace {

struct NoneBad {
  void operator()() const {}
};

// Calls emit(cp) for each code point; ill-formed subparts call bad() and emit kReplacement.
template <class F, class B = NoneBad>
void Walk(std::string_view text, F&& emit, B&& bad = B{}) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      emit(static_cast<char32_t>(b));
      ++i;
      continue;
    }
    int need = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2;
      cp = b & 0x0F;
      if (b == 0xE0) lo = 0xA0;  // overlong
      if (b == 0xED) hi = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3;
      cp = b & 0x07;
      if (b == 0xF0) lo = 0x90;  // overlong
      if (b == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
      bad();
      emit(kReplacement);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < need; ++k, ++j) {
      const unsigned char c = j < n ? s[j] : 0;
      const unsigned char min = k == 0 ? lo : 0x80;
      const unsigned char max = k == 0 ? hi : 0xBF;
      if (j >= n || c < min || c > max) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) bad();
    emit(ok ? cp : kReplacement);
    i = j;  // on failure resume at the offending byte
  }
}

void Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

struct Range {
  char32_t first, last;
};

// East Asian Width W and F, with unassigned gaps inside the CJK blocks counted wide.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1AFF0, 0x1B2FF},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F2FF},
    {0x1F300, 0x1F320}, {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA},
    {0x1F3CF, 0x1F3D3}, {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440},
    {0x1F442, 0x1F4FC}, {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A},
    {0x1F595, 0x1F596}, {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC},
    {0x1F6D0, 0x1F6D2}, {0x1F6D5, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB},
    {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

constexpr bool Sorted() {
  for (std::size_t i = 1; i < std::size(kWide); ++i)
    if (kWide[i].first <= kWide[i - 1].last || kWide[i].first > kWide[i].last) return false;
  return true;
}
static_assert(Sorted(), "IsWide searches the ranges in order");

}  // namespace

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  Walk(text, [&](char32_t cp) { out.push_back(cp); });
  return out;
}

std::string Encode(char32_t cp) {
  std::string out;
  Append(out, cp);
  return out;
}

std::string Encode(const std::vector<char32_t>& cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) Append(out, cp);
  return out;
}

std::string Valid(std::string_view text) {
  std::string out;
  AssignValid(out, text);
  return out;
}

void AssignValid(std::string& out, std::string_view text) {
  // Well-formed text, nearly all of it, is taken as it is: the walk emits only code points
  // that encode back to the same bytes.
  bool bad = false;
  Walk(
      text, [](char32_t) {}, [&bad] { bad = true; });
  if (!bad) {
    out.assign(text);
    return;
  }
  out.clear();
  out.reserve(text.size());
  Walk(text, [&](char32_t cp) { Append(out, cp); });
}

bool IsValid(std::string_view text) { return Valid(text) == text; }

std::size_t Length(std::string_view text) {
  std::size_t n = 0;
  Walk(text, [&](char32_t) { ++n; });
  return n;
}

bool IsWide(char32_t cp) {
  if (cp < kWide[0].first) return false;
  auto it =
      std::upper_bound(std::begin(kWide), std::end(kWide), cp, [](char32_t v, const Range& r) { return v < r.first; });
  return it != std::begin(kWide) && cp <= std::prev(it)->last;
}

int Units(char32_t cp) { return IsWide(cp) ? 2 : 1; }

std::size_t DisplayUnits(std::string_view text) {
  std::size_t n = 0;
  Walk(text, [&](char32_t cp) { n += static_cast<std::size_t>(Units(cp)); });
  return n;
}

std::string Substr(std::string_view text, std::size_t start_cp, std::size_t count_cp) {
  std::string out;
  std::size_t index = 0;
  Walk(text, [&](char32_t cp) {
    if (index >= start_cp && (count_cp == npos || index - start_cp < count_cp)) Append(out, cp);
    ++index;
  });
  return out;
}

std::string TruncateByUnits(std::string_view text, std::size_t max_units) {
  std::string out;
  std::size_t used = 0;
  bool full = false;
  Walk(text, [&](char32_t cp) {
    if (full) return;
    const auto u = static_cast<std::size_t>(Units(cp));
    if (used + u > max_units) {
      full = true;
      return;
    }
    used += u;
    Append(out, cp);
  });
  return out;
}

}  // namespace engine::utf8
