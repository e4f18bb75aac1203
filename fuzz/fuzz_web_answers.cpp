// Web answers of any shape through every parser of one: the create-role limits, the login
// notice, the login controller's token verify, and the SDK adapter's verify (after the SDK's
// own login result). The input is the answer, optionally followed by a NUL and the SDK login
// result; a plain answer file is a seed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "agent/agent_ms.h"
#include "agent/sdk_agent_adapter.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/settings.h"
#include "engine/services.h"
#include "fuzz_common.h"
#include "game/login/login_verify.h"

namespace {

// The SDK: answers the login call with the input's login result on the next Poll.
class FuzzBridge : public engine::NativeBridge {
 public:
  std::string login_result;
  std::string Call(std::string_view, std::string_view) override { return {}; }
  void CallWithCallback(std::string_view, std::string_view, std::string_view callback_name) override {
    Raise(std::string(callback_name), login_result, 1);
  }
};

engine::Settings& VerifySettings() {
  static engine::Settings s = [] {
    engine::Settings v;
    v.sdk_login_verify_host = "http://verify.test";
    return v;
  }();
  return s;
}

void ThroughSdkAdapter(const std::string& login_result, const std::string& answer) {
  FuzzBridge bridge;
  bridge.login_result = login_result;
  engine::Services& sv = engine::Services::Get();
  sv.bridge = &bridge;
  sv.settings = &VerifySettings();
  {
    SdkAgentAdapter sdk({"aq1", "aq1", false});
    sdk.float_text = [](const std::string&) {};
    HttpClient::Callback pending;
    sdk.SetHttpGet([&pending](const std::string&, HttpClient::Callback cb) {
      pending = std::move(cb);
      return HttpRequest{};
    });
    std::size_t names = 0;
    sdk.Init();
    sdk.Login([&names](const std::string& account, const AgentPlatUser& user) {
      names += account.size() + user.uid.size() + user.login_sign.size();
    });
    bridge.Poll();
    if (pending) pending(200, answer);
    fuzz::Keep(names);
  }
  sv.bridge = nullptr;
  sv.settings = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [answer, login] = fuzz::Split(fuzz::Text(data, size));

  if (auto limits = AgentMs::ParseLimitInfo(answer)) fuzz::Keep(limits->size());
  if (auto notice = AgentMs::ParseNotice(answer)) fuzz::Keep(notice->size());

  // The verify answer names the account it is for; both the account it names and another.
  if (auto user = ParseVerifyAnswer(answer, "dev_player")) fuzz::Keep(user->uid.size());
  const nlohmann::json doc = nlohmann::json::parse(answer, nullptr, false);
  if (doc.is_object() && doc.contains("user") && doc["user"].is_object() && doc["user"].contains("account") &&
      doc["user"]["account"].is_string()) {
    const std::string account = doc["user"]["account"].get<std::string>();
    if (auto user = ParseVerifyAnswer(answer, account)) {
      if (user->account != account) __builtin_trap();
    }
  }

  ThroughSdkAdapter(login.empty() ? std::string(R"({"username":"u1","token":"t1","age":20})") : std::string(login),
                    std::string(answer));
  return 0;
}
