#pragma once
// The phone builds: login, pay, role reports and the exit dialog through the channel SDK on
// the native bridge; the SDK's token is verified by the build's own login-verify service.
#include <cstdint>
#include <functional>
#include <string>

#include "agent/agent_adapter.h"
#include "engine/http/http_client.h"

class SdkAgentAdapter : public AgentAdapter {
 public:
  struct Build {
    std::string spid;            // channel code: "aq1", "aq2", "iq1", "iq2"
    std::string account_prefix;  // "aq1" or "aq2": iOS builds share the Android accounts
    bool ios = false;
  };
  // Sends a web request; tests replace it.
  using HttpGetFn = std::function<HttpRequest(const std::string& url, HttpClient::Callback cb)>;

  // Bridge call and callback names of the SDK.
  static constexpr std::string_view kLoginCall = "login";
  static constexpr std::string_view kLoginCallback = "sdk_login_result";
  static constexpr std::string_view kLogoutCall = "logout";
  static constexpr std::string_view kPayCall = "pay";
  static constexpr std::string_view kExitCall = "exit";
  static constexpr std::string_view kExitCallback = "sdk_exit_result";
  static constexpr std::string_view kFloatButtonCall = "show_float_button";
  static constexpr std::string_view kUserInfoCall = "send_user_info";
  static constexpr std::string_view kLogoutCallback = "call_agent_logout";

  explicit SdkAgentAdapter(Build build);
  ~SdkAgentAdapter() override;

  std::string_view Dir() const override { return build_.spid; }
  std::string GetSpid() const override { return build_.spid; }
  std::string GetPlatName() const override { return build_.account_prefix + "_" + uid; }
  bool HasGetLogoResName() const override { return true; }
  std::string GetLogoResName() const override { return "agentres/logo.png"; }
  bool HasGetUserAge() const override { return true; }
  int GetUserAge() const override { return age; }
  bool HasInit() const override { return true; }
  void Init() override;
  bool HasOnClickBackLogin() const override { return true; }
  void OnClickBackLogin() override;
  bool HasOnClickRestartGame() const override { return true; }
  void OnClickRestartGame() override;
  std::string GetOpenId() const override { return uid; }
  bool HasIsDynamicDownloadRes() const override { return true; }
  bool IsDynamicDownloadRes() const override { return true; }
  std::string GetGameName() const override { return "VarnholdBT"; }
  bool HasOpenExitDialog() const override { return true; }
  void OpenExitDialog() override;
  bool HasLogin() const override { return true; }
  void Login(LoginDone done) override;
  bool Pay(const AgentPayRequest& req) override;
  void SubmitInfo(int data_type, const AgentRoleReport& report) override;

  // "{host}/<spid>/login_verify.php?spid&device&userName&token&channelType&ProductCode".
  static std::string VerifyUrl(std::string_view host, std::string_view spid, std::string_view device,
                               std::string_view user_name, std::string_view token, std::string_view channel_type,
                               std::string_view product_code);
  // "<server>_<seconds>_<role>": seconds from now, moved past the last number this run handed out so
  // that no two orders share one.
  static std::string NextOrderNumber(int server_id, std::int64_t now_seconds, std::int64_t role_id);
  // The pay order's JSON text (iOS builds: every value as text, plus appstoreId).
  std::string PayOrderJson(const AgentPayRequest& req, std::string_view order_number) const;
  std::string RoleReportJson(int data_type, const AgentRoleReport& report) const;

  void SetHttpGet(HttpGetFn fn) { http_get_ = std::move(fn); }
  // Seconds since 1970 for order numbers; tests replace it.
  void SetClock(std::function<std::int64_t()> fn) { clock_ = std::move(fn); }
  // The weekly local notifications, scheduled by Init (the web layer's).
  std::function<void()> init_local_push;
  // Floating texts for the player ("uid为空，请联系客服", the verify-in-progress text).
  std::function<void(const std::string&)> float_text;

  std::string uid;
  int age = 0;
  bool is_init = false;
  bool is_login_verify_ing = false;

 private:
  void OnSdkLogin(const std::string& json_text);
  void OnVerifyAnswer(int status, const std::string& body);
  void Float(const std::string& text) const;

  Build build_;
  LoginDone login_callback_;
  HttpGetFn http_get_;
  HttpRequest verify_req_;
  std::function<std::int64_t()> clock_;
};
