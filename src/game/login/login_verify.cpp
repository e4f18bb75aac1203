/*
 * Builds the request that checks a channel token on the web and turns the answer into a user
 * record. The functions share no state; the caller passes the same name to the URL builder and the
 * parser, which rejects an answer for another account.
 */
#include "game/login/login_verify.h"

#include <nlohmann/json.hpp>

#include "config/table.h"
#include "engine/http/sign.h"
#include "engine/http/url.h"
#include "engine/platform/utf8.h"

namespace {
using nlohmann::json;
}  // namespace

bool NeedsWebVerify(std::string_view name, std::string_view token) {
  return !token.empty() && engine::utf8::Length(name) > 4;
}

std::string VerifyUserId(std::string_view name) {
  if (engine::utf8::Length(name) > 4) return engine::utf8::Substr(name, 4);
  return std::string(name);
}

std::string VerifyAddress(std::string_view verify_url, std::string_view verify_url2, int try_no) {
  // Tries 2 and 4 use the second address when it is set; tries 1 and 3 use the first.
  if (try_no % 2 == 0 && !verify_url2.empty()) return std::string(verify_url2);
  return std::string(verify_url);
}

std::string BuildVerifyUrl(std::string_view address, std::string_view name, std::string_view token, std::int64_t time,
                           std::string_view key, std::string_view device) {
  const std::string spid = engine::utf8::Substr(name, 0, 3);
  // For "abcdefg" spid is "abc" and uid is "efg"; the fourth character goes into neither.
  const std::string uid = engine::utf8::Substr(name, 4);
  const std::string sign = Sign::Md5Hex({spid, uid, token, time}, key);
  UrlQuery q;
  q.Add("spid", spid).Add("uid", uid).Add("sid", token).Add("time", time).Add("sign", sign).Add("device", device);
  return std::string(address) + "?" + q.Build();
}

std::optional<PlatUser> ParseVerifyAnswer(std::string_view body, std::string_view name) {
  // With exceptions turned off, a malformed body comes back as a discarded value.
  json doc = json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto ret = doc.find("ret");
  // A ret sent as the string "0" fails too.
  if (ret == doc.end() || !ret->is_number() || ret->get<double>() != 0) return std::nullopt;
  auto user = doc.find("user");
  if (user == doc.end() || !user->is_object()) return std::nullopt;
  const auto account = LooseName(*user, "account");
  if (!account || *account != name) return std::nullopt;
  const auto uid = LooseName(*user, "uid");
  const auto login_sign = LooseName(*user, "login_sign");
  if (!uid || !login_sign) return std::nullopt;
  PlatUser u;
  u.account = *account;
  u.uid = *uid;
  u.account_type = LooseInt<int>(*user, "account_type");
  u.fcm_flag = LooseInt<int>(*user, "fcm_flag");
  u.login_time = LooseInt(*user, "login_time");
  u.login_sign = *login_sign;
  return u;
}
