#include "engine/http/base64.h"

#include <openssl/evp.h>

#include <vector>

namespace engine::Base64 {

std::string Encode(std::string_view bytes) {
  if (bytes.empty()) return {};
  std::vector<unsigned char> out((bytes.size() + 2) / 3 * 4 + 1);
  const int n =
      EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return std::string(reinterpret_cast<const char*>(out.data()), n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::optional<std::string> Decode(std::string_view text) {
  // EVP_DecodeBlock skips blanks around the text and keeps the padding's zero bytes, so the
  // length and the padding are checked here.
  if (text.size() % 4 != 0) return std::nullopt;
  if (text.empty()) return std::string();
  const std::size_t pad = text.back() != '=' ? 0 : text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
  const int n =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0 || static_cast<std::size_t>(n) != text.size() / 4 * 3) return std::nullopt;
  std::string bytes(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(n) - pad);
  // One decoding per text: a stray "=" or non-zero bits under the padding would not encode back.
  if (Encode(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace engine::Base64
