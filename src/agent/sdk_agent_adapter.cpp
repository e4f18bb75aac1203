/*
 * Carries login, purchases, role reports and exit between the game and the channel SDK, as JSON
 * text over the native bridge. A login takes two steps: the SDK's answer reaches OnSdkLogin, which
 * sends its token to the verify service, and OnVerifyAnswer then sets uid and runs the callback
 * stored by Login. uid is the shared state: the platform name, pay orders and role reports are
 * built from it, and Pay refuses while it is empty. is_login_verify_ing covers only the web
 * request, not the time the player spends in the SDK's own login.
 */
#include "agent/sdk_agent_adapter.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "config/table.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/device_info.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/native_dialog.h"
#include "engine/platform/settings.h"
#include "engine/services.h"
#include "runtime/process.h"

namespace {
using nlohmann::json;

// Looked up on each use and possibly null, so callers check the result before using it.
engine::NativeBridge* Bridge() { return engine::Services::Get().bridge; }

// The last order number's seconds handed out in this process.
std::int64_t& LastOrderSeconds() {
  // Belongs to the process rather than to an adapter, so a new adapter after a game restart
  // continues the same sequence.
  static std::int64_t last = 0;
  return last;
}
}  // namespace

// Until the SDK reports an age, iOS builds hold -1 and the others 18; OnSdkLogin falls back to the
// same values.
SdkAgentAdapter::SdkAgentAdapter(Build build) : build_(std::move(build)) { age = build_.ios ? -1 : 18; }

// The pending answer's lambda holds this, so the request must not outlive the adapter.
SdkAgentAdapter::~SdkAgentAdapter() { verify_req_.Cancel(); }

void SdkAgentAdapter::Float(const std::string& text) const {
  if (float_text) float_text(text);
  else Log("SdkAgentAdapter: ", text);
}

void SdkAgentAdapter::Init() {
  if (is_init) return;
  is_init = true;
  // A restart keeps the account name in the data cache; the user id follows the prefix and "_".
  if (engine::DataCache* cache = engine::Services::Get().data_cache) {
    const std::string name = cache->Get("PRVE_ACCOUNT_NAME");
    const std::string head = build_.account_prefix + "_";
    // With prefix "aq1", the name "aq1_77" gives uid "77"; a name with another prefix gives an
    // empty uid, and Pay refuses until a login fills it.
    uid = name.rfind(head, 0) == 0 ? name.substr(head.size()) : std::string();
  }
  if (init_local_push) init_local_push();
  if (engine::NativeBridge* bridge = Bridge()) {
    // The SDK's logout ends here, whoever asked for it. uid is cleared before the restart is
    // requested, so no purchase can go out under the old account in between.
    bridge->BindCallback(kLogoutCallback, [this](const std::string&) {
      uid.clear();
      ReStart();
    });
    // Bound already at start, so a login result that arrives without a call to Login is handled as
    // well.
    bridge->BindCallback(kLoginCallback, [this](const std::string& text) { OnSdkLogin(text); });
  }
}

void SdkAgentAdapter::Login(LoginDone done) {
  // A second request during verification is turned away, and its done callback is dropped without
  // being run.
  if (is_login_verify_ing) {
    Float("正在登录验证中，请稍等...");
    return;
  }
  // Stored before the SDK is called, because OnVerifyAnswer needs it once the result has been
  // verified. It replaces the callback of an earlier attempt.
  login_callback_ = std::move(done);
  engine::NativeBridge* bridge = Bridge();
  if (!bridge) {
    ErrorLog("SdkAgentAdapter: no SDK bridge");
    return;
  }
  // The same binding as in Init, repeated so that Login does not depend on Init having found a
  // bridge.
  bridge->BindCallback(kLoginCallback, [this](const std::string& text) { OnSdkLogin(text); });
  bridge->CallWithCallback(kLoginCall, "{}", kLoginCallback);
}

std::string SdkAgentAdapter::VerifyUrl(std::string_view host, std::string_view spid, std::string_view device,
                                       std::string_view user_name, std::string_view token,
                                       std::string_view channel_type, std::string_view product_code) {
  UrlQuery q;
  q.Add("spid", spid)
      .Add("device", device)
      .Add("userName", user_name)
      .Add("token", token)
      .Add("channelType", channel_type)
      .Add("ProductCode", product_code);
  // The spid is used twice, as the folder in the path and as a query field. The slash after the
  // host is added here.
  return std::string(host) + "/" + std::string(spid) + "/login_verify.php?" + q.Build();
}

void SdkAgentAdapter::OnSdkLogin(const std::string& json_text) {
  // With exceptions switched off, bad text gives a discarded value instead of a throw, which the
  // next check catches.
  json doc = json::parse(json_text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log("SdkAgentAdapter: SDK login result not readable");
    return;
  }
  auto a = doc.find("age");
  std::optional<int> sdk_age;
  if (a != doc.end()) sdk_age = NumberAs<int>(*a, "age");
  age = sdk_age.value_or(build_.ios ? -1 : 18);
  const engine::Services& sv = engine::Services::Get();
  const std::string host = sv.settings ? sv.settings->sdk_login_verify_host : std::string();
  auto parts = engine::UrlParts::Parse(host);
  // Stops before the pending flag is raised, so the player can start another login.
  if (!parts || (parts->scheme != "http" && parts->scheme != "https")) {
    ErrorLog("SdkAgentAdapter: the login-verify host is not an http(s) address");
    return;
  }
  const auto user_name = LooseName(doc, "username");
  const auto token = LooseName(doc, "token");
  const auto channel_type = LooseName(doc, "channelType");
  const auto product_code = LooseName(doc, "ProductCode");
  // One refused field drops the whole login, again before the pending flag is raised.
  if (!user_name || !token || !channel_type || !product_code) return;
  const std::string url = VerifyUrl(host, build_.spid, sv.device ? sv.device->DeviceId() : std::string(), *user_name,
                                    *token, *channel_type, *product_code);
  Log("SdkAgentAdapter: login verify ", engine::ForLog(url));
  // Raised before the request goes out: an answer delivered during the call would clear it, and
  // raising it afterwards would then block Login for good.
  is_login_verify_ing = true;
  auto answer = [this](int status, std::string body) { OnVerifyAnswer(status, body); };
  // A replacement set through SetHttpGet takes precedence over the shared client.
  if (http_get_) verify_req_ = http_get_(url, answer);
  else if (sv.http) verify_req_ = sv.http->Get(url, answer);
  else {
    ErrorLog("SdkAgentAdapter: no HTTP client, login verify not sent");
    is_login_verify_ing = false;
  }
}

void SdkAgentAdapter::OnVerifyAnswer(int status, const std::string& body) {
  // Cleared before any check, so every failure below leaves Login usable again.
  is_login_verify_ing = false;
  // The player stays on the login window, whose button starts a new SDK login.
  auto fail = [status](std::string_view kind, std::string_view detail = {}) {
    Log("SdkAgentAdapter: login verify failed, ", kind, " (status ", status, detail.empty() ? "" : ", ", detail, ")");
  };
  // Zero or a negative status means that no HTTP answer came back; of the real ones only 200 to
  // 299 go on to be parsed.
  if (status <= 0) return fail("transport");
  if (status < 200 || status >= 300) return fail("status");
  json doc = json::parse(body, nullptr, false);
  if (doc.is_discarded()) return fail("unparsable answer");
  if (!doc.is_object()) return fail("wrong shape", "not an object");
  auto ret = doc.find("ret");
  if (ret == doc.end() || !ret->is_number()) return fail("wrong shape", "no ret");
  // Compared as a double, so 0 and 0.0 both mean success; the text "0" has already failed the
  // number check above.
  if (ret->get<double>() != 0) return fail("refused", "ret " + ret->dump());
  auto u = doc.find("user");
  if (u == doc.end() || !u->is_object()) return fail("wrong shape", "no user");
  // An over-long field is refused by its reader, whose line names it.
  const auto user_id = LooseName(*u, "uid");
  const auto account = LooseName(*u, "account");
  const auto login_sign = LooseName(*u, "login_sign");
  if (!user_id || !account || !login_sign) return;
  if (user_id->empty()) return fail("wrong shape", "no uid");
  AgentPlatUser user;
  user.uid = *user_id;
  user.account = *account;
  user.account_type = LooseInt<int>(*u, "account_type");
  user.fcm_flag = LooseInt<int>(*u, "fcm_flag");
  user.login_time = LooseInt(*u, "login_time");
  user.login_sign = *login_sign;
  // Must come before the callback, because GetPlatName builds the account name from uid.
  uid = user.uid;
  if (login_callback_) login_callback_(GetPlatName(), user);
  if (engine::NativeBridge* bridge = Bridge()) bridge->Call(kFloatButtonCall, "{}");
}

void SdkAgentAdapter::OnClickBackLogin() {
  // Only asks the SDK to log out. Clearing uid and restarting are left to the handler that Init
  // bound to kLogoutCallback.
  if (engine::NativeBridge* bridge = Bridge()) bridge->Call(kLogoutCall, "{}");
}

void SdkAgentAdapter::OnClickRestartGame() {
  if (engine::NativeBridge* bridge = Bridge()) bridge->Call(kLogoutCall, "{}");
}

void SdkAgentAdapter::OpenExitDialog() {
  engine::NativeBridge* bridge = Bridge();
  if (!bridge) return;
  const bool ios = build_.ios;
  // Captures the platform flag by value instead of this, so the handler does not need the adapter
  // to be alive.
  bridge->BindCallback(kExitCallback, [ios](const std::string& answer) {
    if (answer == "true") {
      Process::Quit(0);
      return;
    }
    // On iOS any answer but "true" is ignored; other builds then ask the player in a dialog of
    // their own, where button 0 is "确定".
    if (ios) return;
    if (engine::NativeDialog* dialog = engine::Services::Get().dialog)
      dialog->Show("退出", "退出游戏?", {"确定", "取消"}, [](int button) {
        if (button == 0) Process::Quit(0);
      });
  });
  bridge->CallWithCallback(kExitCall, "{}", kExitCallback);
}

std::string SdkAgentAdapter::NextOrderNumber(int server_id, std::int64_t now_seconds, std::int64_t role_id) {
  std::int64_t& last = LastOrderSeconds();
  // If the last number used second 100, a call at 100 gets 101, and a call after the clock fell
  // back to 90 gets 102.
  const std::int64_t seconds = std::max(now_seconds, last + 1);
  last = seconds;
  return std::to_string(server_id) + "_" + std::to_string(seconds) + "_" + std::to_string(role_id);
}

std::string SdkAgentAdapter::PayOrderJson(const AgentPayRequest& req, std::string_view order_number) const {
  const bool t = build_.ios;
  // An amount of 6 is written as "6" on iOS and as 6 elsewhere.
  auto num = [t](std::int64_t v) { return t ? json(std::to_string(v)) : json(v); };
  json o;
  o["uid"] = uid;
  o["serverId"] = num(req.server_id);
  o["serverName"] = req.server_name;
  o["roleId"] = num(req.role_id);
  o["roleName"] = req.role_name;
  o["roleLevel"] = num(req.role_level);
  o["vipLevel"] = num(req.vip_level);
  o["totalFee"] = num(req.amount_yuan);
  o["ext"] = std::string(order_number);
  o["cpOrderNum"] = std::string(order_number);
  o["productId"] = "com.rw." + std::to_string(req.amount_yuan);
  o["productName"] = "钻石";
  o["gameName"] = "VarnholdBT";
  o["guildName"] = req.guild_name.empty() ? std::string("无") : req.guild_name;
  o["createTime"] = num(req.create_time);
  if (t) o["appstoreId"] = "com." + std::to_string(req.amount_yuan) + "yuan.brontil";
  // Invalid UTF-8, for example in a role name, becomes a replacement character; the default
  // handler would throw.
  return o.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool SdkAgentAdapter::Pay(const AgentPayRequest& req) {
  if (uid.empty()) {
    Float("uid为空，请联系客服");
    return false;
  }
  // Checked before NextOrderNumber runs, so a refused purchase uses up no order number.
  if (req.role_id <= 0 || req.role_name.empty() || req.amount_yuan <= 0 || req.server_id <= 0) {
    Log("SdkAgentAdapter: pay refused, the purchase lacks a role, price or server");
    return false;
  }
  engine::NativeBridge* bridge = Bridge();
  if (!bridge) return false;
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string order = PayOrderJson(req, NextOrderNumber(req.server_id, clock_ ? clock_() : now, req.role_id));
  Log("SdkAgentAdapter: pay order ", order);
  bridge->Call(kPayCall, order);
  // True means the order was handed to the bridge, not that the player has paid.
  return true;
}

std::string SdkAgentAdapter::RoleReportJson(int data_type, const AgentRoleReport& r) const {
  const bool t = build_.ios;
  // Applies to fewer fields than in PayOrderJson: server id, role id and both levels are text on
  // every platform here.
  auto num = [t](std::int64_t v) { return t ? json(std::to_string(v)) : json(v); };
  json o;
  o["uid"] = uid;
  o["serverId"] = std::to_string(r.server_id);
  o["serverName"] = r.server_name;
  o["roleId"] = std::to_string(r.role_id);
  o["roleName"] = r.role_name;
  o["roleLevel"] = std::to_string(r.role_level);
  o["vipLevel"] = std::to_string(r.vip_level);
  o["battlePower"] = num(r.battle_power);
  o["guildId"] = num(r.guild_id);
  o["guildName"] = r.guild_name.empty() ? std::string("无") : r.guild_name;
  o["guildTitleId"] = 0;
  o["guildTitleName"] = "无";
  o["sex"] = r.sex == 0 ? "男" : "女";
  o["createTime"] = num(r.create_time);
  // Whole thousands, rounded down: 2999 is sent as "2" and 999 as "0".
  o["drawGold"] = std::to_string(r.draw_gold_count / 1000);
  o["dataType"] = num(data_type);
  return o.dump(-1, ' ', false, json::error_handler_t::replace);
}

void SdkAgentAdapter::SubmitInfo(int data_type, const AgentRoleReport& report) {
  engine::NativeBridge* bridge = Bridge();
  if (!bridge) return;
  const std::string text = RoleReportJson(data_type, report);
  Log("SdkAgentAdapter: role report ", text);
  bridge->Call(kUserInfoCall, text);
}
