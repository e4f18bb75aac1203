#pragma once
// The web verify of a channel token: which logins need it, the request and the answer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The platform user record of a verify answer.
struct PlatUser {
  std::string uid;
  std::string account;
  int account_type = 0;
  int fcm_flag = 0;
  std::int64_t login_time = 0;
  std::string login_sign;
};

// A login without a token, or with a name of four characters or fewer, is taken as verified.
bool NeedsWebVerify(std::string_view name, std::string_view token);

// The name from its fifth character when it is longer than four characters, else the name.
std::string VerifyUserId(std::string_view name);

// verify_url, or verify_url2 on even tries when it is set.
std::string VerifyAddress(std::string_view verify_url, std::string_view verify_url2, int try_no);

// address?spid=&uid=&sid=&time=&sign=&device=; the sign is MD5 over spid, uid, token, time
// and the key.
std::string BuildVerifyUrl(std::string_view address, std::string_view name, std::string_view token, std::int64_t time,
                           std::string_view key, std::string_view device);

// The user record when the answer decodes, ret is 0 and user.account is the name.
std::optional<PlatUser> ParseVerifyAnswer(std::string_view body, std::string_view name);
