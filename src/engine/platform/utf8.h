#pragma once
// UTF-8 text helpers. Every "character" is a code point; invalid sequences decode as U+FFFD
// (one per maximal ill-formed subpart), so no input byte makes a helper fail.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr std::size_t npos = static_cast<std::size_t>(-1);

std::vector<char32_t> Decode(std::string_view text);
std::string Encode(char32_t cp);
std::string Encode(const std::vector<char32_t>& cps);

// The text with every invalid sequence replaced by U+FFFD.
std::string Valid(std::string_view text);
// The same into `out`, which keeps its storage where it is large enough.
void AssignValid(std::string& out, std::string_view text);
bool IsValid(std::string_view text);

// Length in code points.
std::size_t Length(std::string_view text);

// East Asian wide and fullwidth code points take two display units, all others one.
bool IsWide(char32_t cp);
int Units(char32_t cp);
std::size_t DisplayUnits(std::string_view text);

// count_cp code points from start_cp (to the end when npos or past it).
std::string Substr(std::string_view text, std::size_t start_cp, std::size_t count_cp = npos);
// The longest prefix whose display units do not exceed max_units; never splits a code point.
std::string TruncateByUnits(std::string_view text, std::size_t max_units);

}  // namespace engine::utf8
