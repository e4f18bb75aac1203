#pragma once
// Base64 with the standard alphabet and "=" padding.
#include <optional>
#include <string>
#include <string_view>

namespace engine::Base64 {

std::string Encode(std::string_view bytes);

// Nothing for a length that is not a multiple of 4, a byte outside the alphabet, misplaced
// padding or non-zero bits under the padding.
std::optional<std::string> Decode(std::string_view text);

}  // namespace engine::Base64
