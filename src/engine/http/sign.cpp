#include "engine/http/sign.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::Sign {
namespace {

struct CtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

std::string Hex(const unsigned char* bytes, unsigned int size, SignCase letter_case) {
  const char* digits = letter_case == SignCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 0x0F];
  }
  return out;
}

}  // namespace

std::string Md5Hex(std::initializer_list<SignPart> parts, std::string_view key, SignCase letter_case) {
  std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) == 1;
  for (const SignPart& part : parts) {
    ok = ok && EVP_DigestUpdate(ctx.get(), part.Text().data(), part.Text().size()) == 1;
  }
  ok = ok && EVP_DigestUpdate(ctx.get(), key.data(), key.size()) == 1;
  ok = ok && EVP_DigestFinal_ex(ctx.get(), digest, &size) == 1;
  // Only a crypto library without MD5 gets here; an empty sign is refused by any server.
  if (!ok) return {};
  return Hex(digest, size, letter_case);
}

std::string Md5Hex(std::string_view text, SignCase letter_case) { return Md5Hex({}, text, letter_case); }

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
  return Hex(digest, size, SignCase::Lower);
}

}  // namespace engine::Sign
