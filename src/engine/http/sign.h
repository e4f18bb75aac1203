#pragma once
// Request signs: MD5 hex digests over raw (unencoded) values with the signing key last.
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

enum class SignCase { Lower, Upper };

// One signed value: text as it is, integers in decimal.
class SignPart {
 public:
  SignPart(std::string_view text) : text_(text) {}
  SignPart(const char* text) : text_(text) {}
  SignPart(const std::string& text) : text_(text) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) SignPart(T value) : text_(std::to_string(value)) {}

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

namespace Sign {

// 32 hex digits of MD5(text).
std::string Md5Hex(std::string_view text, SignCase letter_case = SignCase::Lower);

// 32 hex digits of MD5 over the parts written one after the other, then the key.
std::string Md5Hex(std::initializer_list<SignPart> parts, std::string_view key, SignCase letter_case = SignCase::Lower);

// 64 lower-case hex digits of SHA-256(text).
std::string Sha256Hex(std::string_view text);

}  // namespace Sign
}  // namespace engine

namespace Sign = engine::Sign;
using engine::SignCase;
