/*
 * Takes a player from channel login through web verify, game server connect, role list and role
 * entry, and brings them back after a lost connection. There is no central loop: callbacks,
 * protocol handlers and bound events each choose the next step from the fields of UserVo and from
 * flags in the data cache. A normal login writes its account data to that cache, and Reconnect
 * reads it back when StartLogin finds the reconnect flag up. A quick reconnect keeps the running
 * game and renews only the connection, while the other return raises IS_RECONNECT_ING and calls
 * ReStart. Flags must therefore be set before the restart or connect that reads them, and cleared
 * once the return has succeeded or failed.
 */
#include "game/login/login_controller.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "agent/sdk_agent_adapter.h"
#include "config/startup_config.h"
#include "config/table.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/clock.h"
#include "engine/http/base64.h"
#include "engine/http/sign.h"
#include "engine/http/url.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/device_info.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/platform/store.h"
#include "engine/platform/utf8.h"
#include "engine/services.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/gonggao_event.h"
#include "game/events/main_ui_event_type.h"
#include "game/login/agent_login_view.h"
#include "game/common/obj_attr.h"
#include "game/login/agent_pay.h"
#include "game/role/role_data.h"
#include "game/login/audit/audit_combine_select_role_view.h"
#include "game/login/audit/audit_role_create_view.h"
#include "game/login/combine_select_role_view.h"
#include "game/login/cross_server_record.h"
#include "game/login/local_role_info.h"
#include "game/login/login_fcm_view.h"
#include "game/login/login_view.h"
#include "game/login/notice_view.h"
#include "game/login/main_prober.h"
#include "game/login/role_create_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/perload/perload_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/process.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {
namespace Key = LoginCacheKey;

// The week's notifications from the device's local time, titled with the game's name.
void ScheduleLocalPush(const AgentAdapter& a) {
  engine::NativeBridge* bridge = engine::Services::Get().bridge;
  if (!bridge) return;
  engine::Clock* clock = engine::Clock::Current();
  const std::tm now = clock->LocalTime(clock->UnixSeconds());
  std::string title = a.GetGameName();
  // The adapter's own name wins; the first GameName text is the fallback, and the title stays
  // empty if neither exists.
  if (title.empty()) title = Language::Get("Common", "GameName", 1).value_or("");
  std::vector<std::string> texts;
  // A missing text becomes an empty string, so the list holds four entries in kind order whatever
  // the language table has.
  for (int kind = 1; kind <= 4; ++kind) texts.push_back(Language::Get("Push", std::to_string(kind)).value_or(""));
  // The time of day goes over as seconds since local midnight: 13:05:09 is 13 * 3600 + 5 * 60 + 9
  // = 47109.
  AgentMs::InitLocalPush(*bridge, now.tm_wday, now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec, title, texts);
}

// Gives 0 for an entry that is empty, only partly a number or too large, so callers cannot tell a
// stored 0 from no value. The whole text has to be used up: "42" gives 42, while "42x" and " 42"
// give 0.
std::int64_t CacheInt(std::string_view key) {
  const std::string s = engine::DataCacheGet(key);
  std::int64_t v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  return (res.ec == std::errc() && res.ptr == s.data() + s.size()) ? v : 0;
}

// Null while there is no GameVoManager, so callers check the pointer before they use the user's
// fields.
UserVo* User() { return GameVoManager::Instance ? &GameVoManager::Instance->GetUserVo() : nullptr; }

// Empty without an adapter; requests built from it then carry an empty spid.
std::string Spid() {
  AgentAdapter* a = AgentAdapter::Current();
  return a ? a->GetSpid() : std::string();
}

std::string PlatName() {
  AgentAdapter* a = AgentAdapter::Current();
  return a ? a->GetPlatName() : std::string();
}

// The login password goes out only as its digest.
std::string LoginPasswordDigest() {
  const engine::Settings* s = engine::Services::Get().settings;
  return Sign::Md5Hex(s ? s->game_login_password.Reveal() : std::string());
}

// Shared by the fail, limit and disconnect alerts. Modal, at the top z order and not closed by a
// click elsewhere, so the player has to answer one of its buttons.
ViewPtr<Alert> MakeTopAlert() {
  ViewPtr<Alert> alert = MakeView<Alert>();
  alert->zorder = ZORDER_MAX;
  alert->SetModal(true);
  alert->SetIsAnyClickClose(false);
  return alert;
}
}  // namespace

LoginController::LoginController() {
  // An object that is not the recorded Instance stops here, before it builds views or registers
  // handlers, so no message or event is handled twice.
  if (Instance != this) return;
  game_server_connect_times = 0;
  loginview = MakeView<LoginView>();
  // The store-review build has role windows of its own.
  if (Globals().IS_AUDIT_VERSION) {
    createroleview = MakeView<AuditRoleCreateView>();
    combine_select_role_view = MakeView<AuditCombineSelectRoleView>();
  } else {
    createroleview = MakeView<RoleCreateView>();
    combine_select_role_view = MakeView<CombineSelectRoleView>();
  }
  REGISTER_PROTOCOL(SCLoginFailAck, OnLoginFailAck);
  REGISTER_PROTOCOL(SCRoleListAck, OnRoleListAck);
  REGISTER_PROTOCOL(SCCreateRoleAck, OnCreateRoleAck);
  REGISTER_PROTOCOL(SCDelRoleAck, OnDelRoleAck);
  REGISTER_PROTOCOL(SCDisconnectServerNotice, OnDisconnectServerNotice);
  REGISTER_PROTOCOL(SCCrossServerInfo, OnCrossServerInfo);
  REGISTER_PROTOCOL(SCQuitCrossServerInfo, OnQuitCrossServerInfo);
  Bind(LoginEventType::GAME_SERVER_CONNECTED, [this](bool ok) { OnConnectGameServer(ok); });
  Bind(LoginEventType::GAME_SERVER_DISCONNECTED,
       [this](std::optional<DisconnectReason> reason, const std::string& detail) {
         OnDisconnectGameServer(reason, detail);
       });
  Bind(LoginEventType::END_OPENING_ANIMATION, [this] { EndOpenAnimation(); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // LoginPlatSucc turns calls away while this is set, so it has to start out false.
  is_login_verifying = false;
  login_state = LOGIN_STATE_PLAT_LOGIN;
  agent_login_view = MakeView<AgentLoginView>();
  LendAdapterHooks(AgentAdapter::Current());
  InitLimitInfo();
  InitChatLimitInfo();
  InitFcm();
}

// Gives the adapter its ways back into the game's texts and windows. The casts pick the hooks that
// fit the adapter's real type; a null adapter makes both casts null, so nothing is set.
void LoginController::LendAdapterHooks(AgentAdapter* a) {
  if (a) {
    // Emptied first, so lending the hooks a second time does not double the names.
    a->game_names.clear();
    // Indices run from 1 to the first gap: with texts at 1, 2 and 4 the list gets two names.
    for (int i = 1; auto name = Language::Get("Common", "GameName", i); ++i) a->game_names.push_back(*name);
  }
  if (auto* dev = dynamic_cast<DevAgentAdapter*>(a))
    dev->local_pay_alert = [](const AgentPayRequest& req) { ShowDesktopPayAlert(req); };
  if (auto* sdk = dynamic_cast<SdkAgentAdapter*>(a)) {
    sdk->float_text = [](const std::string& t) { SysMsgCtrl::Float(t); };
    // The adapter is captured as a raw pointer, but the hook is stored in that very adapter, so
    // the two belong together.
    sdk->init_local_push = [sdk] { ScheduleLocalPush(*sdk); };
  }
}

void LoginController::ChannelLogin() {
  AgentAdapter* a = AgentAdapter::Current();
  if (!a || !a->HasLogin()) return;
  a->Login([](const std::string& account, const AgentPlatUser& user) {
    // The answer may come after this controller is gone, so the instance is looked up again
    // instead of capturing this.
    LoginController* self = LoginController::Instance;
    if (!self) return;
    PlatUser p;
    p.uid = user.uid;
    p.account = user.account;
    p.account_type = user.account_type;
    p.fcm_flag = user.fcm_flag;
    p.login_time = user.login_time;
    p.login_sign = user.login_sign;
    // Goes first, because LoginPlatSucc may carry on to the server list at once, with no web
    // answer to supply the session key and login time.
    self->SetLoginUserData(account, p);
    // No token: the channel's own verify stands in for the web verify.
    self->LoginPlatSucc(account);
  });
}

LoginController::~LoginController() {
  // The callbacks of the timers, the count-down and the verify request capture this, so they are
  // stopped before the alerts and views they touch are released.
  quick_delay_timer.Cancel();
  RemoveDoorCover();
  restart_countdown_ = CountDownHandle();
  verify_req_.Cancel();
  fill_pay_req_.Cancel();
  disconnect_alert.reset();
  limit_alert.reset();
  fail_alert.reset();
  agent_login_view.reset();
  combine_select_role_view.reset();
  createroleview.reset();
  loginview.reset();
}

HttpRequest LoginController::Get(const std::string& url, HttpClient::Callback cb) {
  // A getter set in http_get_ takes precedence over the shared client. With neither, an empty
  // request comes back and cb is not called.
  if (http_get_) return http_get_(url, std::move(cb));
  if (HttpClient* http = engine::Services::Get().http) return http->Get(url, std::move(cb));
  ErrorLog("LoginController: no HTTP client");
  return {};
}

// Fetches the role creation limits that IsLimitServerWithSpid reads later. Until the answer
// arrives, or if a service or the host is lacking, the check works with whatever UserVo already
// holds.
void LoginController::InitLimitInfo() {
  const engine::Settings* s = engine::Services::Get().settings;
  HttpClient* http = engine::Services::Get().http;
  const std::string dns = WebApiHost();
  if (!http || !s || dns.empty()) return;
  // The web API signs with the device clock.
  const auto now = engine::Clock::Current()->UnixSeconds();
  agent_ms_.InitLimitInfo(*http, AgentMs::LimitInfoUrl(dns, Spid(), now, s->web_api_key.Reveal()),
                          [](AgentMs::LimitTable table) {
                            if (UserVo* u = User()) u->SetCreateRoleLimitInfo(std::move(table));
                          });
}

// ---- start of the road ----

void LoginController::StartLogin() {
  const std::string cross = engine::DataCacheGet(Key::CROSS_SERVER_INFO);
  // A cross-server record counts only together with the reconnect flag. One left over from an
  // earlier trip is wiped, so an ordinary start does not lead to the cross server.
  if (!cross.empty() && engine::DataCacheFlag(Key::IS_RECONNECT_ING)) {
    Globals().IS_ON_CROSSSERVER = true;
  } else {
    engine::DataCacheSet(Key::CROSS_SERVER_INFO, "");
    Globals().IS_ON_CROSSSERVER = false;
  }
  // An ordinary start opens the login view. On a reconnect or a cross-server trip it is opened
  // only if its index 0 is not loaded yet.
  if (loginview && ((!Globals().IS_ON_CROSSSERVER && !GetIsReConnectIng()) || !loginview->IsLoadedIndex(0)))
    loginview->Open();
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  // Login waits for the HUD to load: this call returns, and OnMainUILoadComplete takes the road up
  // again at DelayStartLogin.
  if (hud && !hud->IsLoadedIndex(0)) {
    // StartLogin can run again while the HUD is still loading, for instance after a dropped
    // reconnect; the test keeps a second handler from being bound.
    if (!mainui_complete_handler)
      mainui_complete_handler = Bind(MainUIEventType::MAINUI_LOAD_COMPLETE, [this] { OnMainUILoadComplete(); });
    // The HUD is never refused; opened directly should the unlock check say no.
    if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::MainUi, 0)) hud->Open(0);
    hud->SetVisible(false);
    if (PerloadCtrl::Instance) PerloadCtrl::Instance->Start();
    return;
  }
  DelayStartLogin();
}

void LoginController::OnMainUILoadComplete() {
  // Used once and then unbound; the zero lets a later StartLogin bind it again.
  if (mainui_complete_handler) UnBind(mainui_complete_handler);
  mainui_complete_handler = 0;
  DelayStartLogin();
}

void LoginController::DelayStartLogin() {
  // The reconnect road does not open the agent login view. It initialises the adapter where that
  // is supported, and Reconnect then restores the account from the cache.
  if (GetIsReConnectIng()) {
    if (AgentAdapter* a = AgentAdapter::Current(); a && a->HasInit()) a->Init();
    Reconnect();
    return;
  }
  MainProber::Step(MainProber::STEP_AGENT_LOGIN_BEG);
  AgentLoginViewOpen(false);
}

// With only_if_loaded set, this shows a view that is already loaded and otherwise changes nothing,
// login_state included.
void LoginController::AgentLoginViewOpen(bool only_if_loaded) {
  if (!agent_login_view) return;
  if (only_if_loaded && !agent_login_view->IsLoaded()) return;
  agent_login_view->Open();
  agent_login_view->SetVisible(true);
  login_state = LOGIN_STATE_PLAT_LOGIN;
}

// With hide_only the view stays open and merely turns invisible, and AgentLoginViewOpen can show
// it again; without it the view is closed.
void LoginController::AgentLoginViewClose(bool hide_only) {
  if (!agent_login_view) return;
  if (hide_only) {
    if (agent_login_view->IsOpen()) agent_login_view->SetVisible(false);
    return;
  }
  agent_login_view->Close();
}

bool LoginController::AgentLoginViewIsOpen() const { return agent_login_view && agent_login_view->IsOpen(); }

// ---- channel login and web verify ----

void LoginController::LoginPlatSucc(const std::string& name, const std::string& token) {
  // One verify at a time: a second success that arrives while the web answer is out is dropped, so
  // it cannot change plat_name under the running request.
  if (is_login_verifying) return;
  // A typed account is taken unverified: a blank one would log every player in as the same "".
  if (name.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
    Log("LoginController: empty account name, not logging in");
    return;
  }
  MainProber::Step(MainProber::STEP_AGENT_LOGIN_END);
  // A later reconnect depends on this entry: GetIsReConnectIng is false while it is empty.
  engine::DataCacheSet(Key::PRVE_ACCOUNT_NAME, name);
  login_state = LOGIN_STATE_SERVER_LIST;
  // The completion runs inside this call when no web verify is needed, and from the HTTP callback
  // otherwise, so nothing after the call may count on either. After a refusal only the two reports
  // go out.
  LoginVerifyByPhp(name, token, [this](bool ok) {
    const std::string result = ok ? "true" : "false";
    MainProber::Step(MainProber::STEP_PHP_VERIFY_END, result);
    MainProber::Step2(MainProber::PHP_PUSH_LOGON_END, VerifyUserId(User() ? User()->plat_name : ""), result);
    if (!ok) return;
    if (loginview) loginview->OnLoginPlatSucc();
    AgentAdapter* a = AgentAdapter::Current();
    // The notice address carries the department info, so the notice step waits for that request
    // where the adapter has one.
    if (a && a->HasRequestPlatformDepartmentInfo()) a->RequestPlatformDepartmentInfo([this] { NoticeStep(); });
    else NoticeStep();
  });
}

void LoginController::NoticeStep() {
  if (engine::DataCacheFlag(Key::HAS_OPEN_NOTICE)) return;
  // Raised before the query, so the notice is asked for once while the flag lasts, even if the
  // address turns out empty or the request fails.
  engine::SetDataCacheFlag(Key::HAS_OPEN_NOTICE, true);
  HttpClient* http = engine::Services::Get().http;
  const std::string url = NoticeQueryUrl();
  if (url.empty() || !http) return;
  agent_ms_.ReqBoolOpenGongGao(*http, url, [this](std::string text) {
    // Stored before the event fires, so that a listener finds the text in the cache.
    engine::DataCacheSet(Key::GAME_UPDATE_NOTE, text);
    Fire(GongGaoEvent::NOTICE_GONGGAO);
  });
}

std::string LoginController::NoticeQueryUrl() {
  const StartupConfig& cfg = GLOBAL_CONFIG();
  if (cfg.notice_query_url.empty()) return {};
  AgentAdapter* a = AgentAdapter::Current();
  // An adapter that has no department info to give is sent as "0".
  const std::string agent_param = a && a->HasGetPlatformDepartmentInfo() ? a->GetPlatformDepartmentInfo() : "0";
  return AgentMs::NoticeUrl(cfg.notice_query_url, Spid(), agent_param);
}

// Confirms the account on the web and retries by calling itself with the next try_no. The
// completion gets true if no verify is needed or the answer parses, and false if the tries run out
// or the answer is refused. Without a UserVo it is not called at all.
void LoginController::LoginVerifyByPhp(const std::string& name, const std::string& token,
                                       std::function<void(bool)> completion, int try_no) {
  UserVo* user = User();
  if (!user) return;
  user->plat_name = name;
  if (AgentAdapter* a = AgentAdapter::Current()) a->typed_name = name;
  const StartupConfig& cfg = GLOBAL_CONFIG();
  // The try number takes part in choosing between the two configured addresses, so the address is
  // worked out again on each try.
  const std::string address = VerifyAddress(cfg.verify_url, cfg.verify_url2, try_no);
  MainProber::Step2(MainProber::PHP_PUSH_LOGON_START, VerifyUserId(name), address);
  if (!NeedsWebVerify(name, token)) {
    user->plat_is_verify = true;
    if (completion) completion(true);
    return;
  }
  const engine::Services& sv = engine::Services::Get();
  const auto now = TimeCtrl::ServerNowSeconds();
  const std::string url =
      BuildVerifyUrl(address, name, token, now, sv.settings ? sv.settings->login_verify_key.Reveal() : "",
                     sv.device ? sv.device->DeviceId() : "");
  user->plat_is_verify = false;
  // Must be set before the request is made: a callback that ran at once would otherwise find it
  // false and drop its own answer.
  is_login_verifying = true;
  verify_req_ = Get(url, [this, name, token, completion, try_no](int status, std::string body) {
    // An answer that finds the flag down is no longer waited for. A valid one lowers it before
    // anything else, since a retry raises it again.
    if (!is_login_verifying) return;
    is_login_verifying = false;
    // Only a status of 0 or below is tried again; with any other status the body decides, so a
    // refusal is not repeated. Were kMaxVerifyTries 3, failed tries 1 and 2 would lead to 2 and 3,
    // and a failed third would complete with false.
    if (status <= 0) {
      if (try_no < kMaxVerifyTries) {
        LoginVerifyByPhp(name, token, completion, try_no + 1);
      } else if (completion) {
        completion(false);
      }
      return;
    }
    UserVo* u = User();
    // A user that has gone away is handled like an answer that does not parse.
    std::optional<PlatUser> plat = u ? ParseVerifyAnswer(body, u->plat_name) : std::nullopt;
    if (!plat) {
      Log("LoginController: web verify refused, status ", status);
      if (completion) completion(false);
      return;
    }
    SetLoginUserData(u->plat_name, *plat);
    if (completion) completion(true);
  });
}

// Both the channel login and the web verify end here. The values written to the cache are the ones
// Reconnect reads back, so a field added here has to be added there too if it must outlast a
// restart.
void LoginController::SetLoginUserData(const std::string& name, const PlatUser& user) {
  UserVo* u = User();
  if (!u) return;
  u->plat_is_verify = true;
  u->plat_account_type = user.account_type;
  u->plat_fcm = user.fcm_flag;
  u->plat_login_time = user.login_time;
  u->plat_session_key = user.login_sign;
  u->plat_name = name;
  AgentAdapter* a = AgentAdapter::Current();
  // An adapter that cannot tell the age leaves it at 0.
  u->user_age = (a && a->HasGetUserAge()) ? a->GetUserAge() : 0;
  engine::DataCacheSet(Key::PRVE_PLAT_ACCOUNT_TYPE, std::to_string(u->plat_account_type));
  engine::DataCacheSet(Key::PRVE_PLAT_FCM, std::to_string(u->plat_fcm));
  engine::DataCacheSet(Key::PRVE_PLAT_LOGIN_TIME, std::to_string(u->plat_login_time));
  engine::DataCacheSet(Key::PRVE_PLAT_SESSION_KEY, u->plat_session_key);
  engine::DataCacheSet(Key::PRVE_PLAT_USER_AGE, std::to_string(u->user_age));
}

// ---- game server ----

void LoginController::OnConnectGameServer(bool success) {
  CAN_QUICK_CONNECT = false;
  if (success) {
    SendLoginReq();
    return;
  }
  ++game_server_connect_times;
  // The failure is counted before the test: were kMaxConnectTimes 3, failures 1 and 2 would each
  // start another connect and the third would give up.
  if (game_server_connect_times >= kMaxConnectTimes) {
    // Does nothing unless a reconnect is on; in that case the login windows are back before the
    // alert opens over them.
    ReconnectFail();
    OpenFailAlert(Language::Text("Login", "ConnectGameServerFailTip"));
    return;
  }
  SysMsgCtrl::Float(Language::Text("Login", "ReconnectGameServer") + std::to_string(game_server_connect_times));
  if (GameNet::Instance) GameNet::Instance->AsyncConnectGameServer(kRetryConnectTimeout);
}

void LoginController::SendLoginReq() {
  UserVo* u = User();
  if (!u) return;
  auto& msg = NewProtocol<CSLoginReq>();
  msg.set_account(u->plat_name);
  msg.set_password(LoginPasswordDigest());
  // The first id that is not 0 wins, from cross server to merged server to chosen server. With
  // cross 0, merge 12 and plat 7 both fields carry 12; with cross 90 the span id is 90 and
  // server_id stays 12.
  msg.set_server_span_id(u->cross_server_id ? u->cross_server_id : (u->merge_id ? u->merge_id : u->plat_server_id));
  msg.set_server_id(u->merge_id ? u->merge_id : u->plat_server_id);
  msg.set_plat_session_key(u->plat_session_key);
  msg.set_login_time(u->plat_login_time);
  // A server that takes the connection and never answers counts as a failed connect.
  if (SendProtocol(msg) && GameNet::Instance) {
    awaiting_login_answer_ = true;
    GameNet::Instance->ExpectAnswer(kLoginAnswerTimeout);
  }
  // The key begins with the platform name, so platforms that share the store keep separate last
  // servers.
  if (engine::ShareStore* store = engine::Services::Get().share_store)
    store->SetStringForKey(PlatName() + "last_login_server", std::to_string(u->plat_server_id));
}

void LoginController::SendCreateAccountReq() {
  UserVo* u = User();
  if (!u) return;
  auto& msg = NewProtocol<CSCreateAccountReq>();
  msg.set_account(u->plat_name);
  msg.set_password(LoginPasswordDigest());
  SendProtocol(msg);
}

void LoginController::SendRoleListReq() { SendProtocol(NewProtocol<CSRoleListReq>()); }

void LoginController::OnLoginFailAck(const SCLoginFailAck& msg) {
  awaiting_login_answer_ = false;
  if (msg.error_code() != kLoginFailUserLimit) {
    // Nothing changes on screen; a server repeating the refusal would fill the log.
    if (engine::logging::FirstTime("login-refused:" + std::to_string(msg.error_code())))
      Log("LoginController: login refused with code ", msg.error_code());
    return;
  }
  // The reason travels with the disconnect, so that OpenDisconnectAlert can pick the user-limit
  // row, the only one with a count-down.
  if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_USER_LIMIT);
}

void LoginController::OpenFailAlert(const std::string& text) {
  // Ends a quick reconnect. With these flags left up, the next role list would be taken for the
  // answer to one.
  engine::SetDataCacheFlag(Key::IS_QUICKLY_RECONNECT_ING, false);
  engine::SetDataCacheFlag(Key::IS_QUICKLY_RECONNECT_ENTER_GAME, false);
  // This reason makes OnDisconnectGameServer return without an alert of its own, so the player
  // sees only the one below.
  if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
  // Built once and used again; only the text changes from one opening to the next.
  if (!fail_alert) {
    fail_alert = MakeTopAlert();
    fail_alert->SetOkFunc([] { ReStart(); });
    fail_alert->SetCancelFunc([] { Process::Quit(0); });
    fail_alert->SetOkString(Language::Text("Login", "ReLogin"));
    fail_alert->SetCancelString(Language::Text("Login", "EndGame"));
  }
  fail_alert->SetLableString(text);
  fail_alert->Open();
}

// The animation itself belongs to the listeners of this event. Their END_OPENING_ANIMATION, bound
// in the constructor, leads on to role creation.
void LoginController::StartOpenAnimation() { Fire(LoginEventType::START_OPENING_ANIMATION); }

void LoginController::EndOpenAnimation() { DoOpenCreateRoleView(); }

// ---- role list, creation, choice and entry ----

void LoginController::OnRoleListAck(const SCRoleListAck& msg) {
  awaiting_login_answer_ = false;
  UserVo* u = User();
  if (!u) return;
  if (loginview) loginview->SetLastServer(u->real_server_id);
  // An answer without an account id leaves the remembered one in the cache untouched; the
  // cross-server road below reads it from there.
  if (msg.account_id() > 0) {
    u->account_id = msg.account_id();
    engine::DataCacheSet(Key::PRVE_ACCOUNT_ID, std::to_string(msg.account_id()));
  }
  DoFcm(1);
  if (engine::DataCacheFlag(Key::IS_QUICKLY_RECONNECT_ING)) {
    // A quick reconnect enters the remembered role only if the server still lists it. When no
    // entry matches, both quick flags fall and the game restarts.
    const std::int64_t remembered = CacheInt(Key::SET_NOW_ROLE);
    for (const auto& r : msg.role_list()) {
      if (r.role_id() != remembered) continue;
      engine::SetDataCacheFlag(Key::IS_QUICKLY_RECONNECT_ING, false);
      // Tells OnRecvMainRoleInfo to leave out DoLogin, so no loading screen comes up on a quick
      // return.
      engine::SetDataCacheFlag(Key::IS_QUICKLY_RECONNECT_ENTER_GAME, true);
      u->SetNowRole(remembered);
      SendLoginRoleReq();
      ReconnectSuccess();
      return;
    }
    engine::SetDataCacheFlag(Key::IS_QUICKLY_RECONNECT_ING, false);
    engine::SetDataCacheFlag(Key::IS_QUICKLY_RECONNECT_ENTER_GAME, false);
    ReStart();
    return;
  }
  engine::SetDataCacheFlag(Key::IS_QUICKLY_RECONNECT_ING, false);
  engine::SetDataCacheFlag(Key::IS_QUICKLY_RECONNECT_ENTER_GAME, false);
  if (!engine::DataCacheGet(Key::CROSS_SERVER_INFO).empty()) {
    // On a cross server the role comes from the cache, not from the received list. The account id
    // in the cache is the one just received if that was above 0, and the earlier one otherwise.
    u->account_id = CacheInt(Key::PRVE_ACCOUNT_ID);
    u->SetNowRole(CacheInt(Key::SET_NOW_ROLE));
    DoLogin();
    SendLoginRoleReq();
    // Comes after the reads above, because ending the reconnect wipes the cross-server record.
    ReconnectSuccess();
    return;
  }
  // The role count is tested first because IsLimitServerWithSpid also shows the alert and
  // disconnects; an account that already has a role here must not reach it.
  if (msg.role_count() == 0 && IsLimitServerWithSpid(Spid())) {
    engine::SetDataCacheFlag(Key::IS_CLICK_LOGIN_ENTER, false);
    return;
  }
  if (engine::DataCacheFlag(Key::IS_CLICK_LOGIN_ENTER) && loginview) {
    // Lowered before the effect starts, so one click on enter plays it once.
    engine::SetDataCacheFlag(Key::IS_CLICK_LOGIN_ENTER, false);
    // The message is only borrowed for this call, while the effect ends later, so the callback
    // carries a copy.
    SCRoleListAck copy = msg;
    loginview->PlayEnterGameEffect([this, copy] {
      CoverAfterDoor();
      WaitEffetAffterOnRoleListAck(copy);
    });
    return;
  }
  WaitEffetAffterOnRoleListAck(msg);
}

// Black over everything once the door has opened, taking every touch, clearing in half a second.
void LoginController::CoverAfterDoor() {
  // An earlier cover goes first together with its timer, which would otherwise take the new cover
  // away too soon.
  RemoveDoorCover();
  engine::Node* ui = XuiBaseView::GetUiRoot();
  if (!ui) return;
  // Without a render unit to ask, the cover takes a size of 1280 by 720.
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 1280;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 720;
  door_cover_ = engine::Layout::Create();
  door_cover_->SetName("login_door_cover");
  door_cover_->SetContentSize({w, h});
  door_cover_->SetBackGroundColor({0, 0, 0});
  door_cover_->SetTouchEnabled(true);
  door_cover_->SetSwallowTouches(true);
  ui->AddChild(door_cover_, ZORDER_MAX);
  door_cover_->RunAction(engine::FadeTo::Create(kDoorCoverFadeSeconds, 0));
  // The timer runs as long as the fade and removes the node. Fading alone would leave an invisible
  // layer that still swallows touches.
  door_cover_timer_ = GlobalTimerQuest::AddDelayTimer([this] { RemoveDoorCover(); }, kDoorCoverFadeSeconds);
}

void LoginController::RemoveDoorCover() {
  door_cover_timer_.Cancel();
  if (door_cover_) door_cover_->RemoveFromParent();
  door_cover_ = nullptr;
}

// Rebuilds the role list and chooses between creating a role, entering with a known one and
// showing the role selection.
void LoginController::WaitEffetAffterOnRoleListAck(const SCRoleListAck& msg) {
  UserVo* u = User();
  if (!u) return;
  // Emptied before the early return below, so an account without roles does not keep those of
  // another server. SendFillPay later takes an empty list as its condition to report.
  u->ClearRoleList();
  if (msg.role_list_size() == 0) {
    if (Globals().IS_AUDIT_VERSION) RandomCreateRole();
    else DoOpenCreateRoleView();
    return;
  }
  std::vector<RoleListEntry> roles;
  roles.reserve(static_cast<std::size_t>(msg.role_list_size()));
  std::optional<std::int64_t> created;
  for (const auto& r : msg.role_list()) {
    RoleListEntry e;
    e.role_id = r.role_id();
    // The entry stays in the list even if its name is refused by BoundedName; the name is then
    // empty. The guild name is treated the same way.
    e.role_name = engine::utf8::Valid(BoundedName(r.role_name(), "SCRoleListAck role_name").value_or(""));
    e.prof = r.prof();
    e.sex = r.sex();
    e.avatar = r.avatar();
    e.level = r.level();
    e.job_lv = r.job_lv();
    e.guild_name = engine::utf8::Valid(BoundedName(r.guild_name(), "SCRoleListAck guild_name").value_or(""));
    // create_role holds the full name last sent by SendCreateRole, server prefix included, which
    // is the form compared here. A match selects that role without asking the player.
    if (!create_role.empty() && e.role_name == create_role) created = e.role_id;
    roles.push_back(std::move(e));
  }
  u->SetRoleList(std::move(roles));
  if (created) u->SetNowRole(*created);
  SaveRoleLocalInfo(u->real_server_id, u->GetRoleList());
  // Both flags are read before ReconnectSuccess, which clears them through EndReconnect.
  const bool reconnecting = engine::DataCacheFlag(Key::IS_RECONNECT_ING);
  const bool reselect = engine::DataCacheFlag(Key::IS_RESELECTROLE);
  const std::int64_t remembered = CacheInt(Key::SET_NOW_ROLE);
  // Runs after the created role was selected, so on a reconnect the remembered role has the last
  // word.
  if (reconnecting && remembered > 0 && !reselect) u->SetNowRole(remembered);
  // A reselect always leads to the role window, even with a role known. Reconnecting with
  // remembered role 1001 goes straight in; the same with the reselect flag up opens the window
  // instead.
  if ((u->GetNowRole() != 0 || reconnecting) && !reselect) {
    if (reconnecting) ReconnectSuccess();
    DoLogin();
    SendLoginRoleReq();
  } else {
    if (reselect) ReconnectSuccess();
    DoOpenCombineSelectRoleView();
  }
}

// More than a test: when it returns true it has already opened the limit alert and dropped the
// connection, so call it only where the player is to be turned away.
bool LoginController::IsLimitServerWithSpid(const std::string& /*spid*/) {
  UserVo* u = User();
  if (!u) return false;
  const auto [day_limit, level_limit] = u->GetCreateRoleLimitInfo();
  (void)level_limit;
  if (day_limit <= 0) return false;
  const double now = TimeCtrl::ServerNow();
  // The limit counts days of 86400 seconds from the server's opening. With a limit of 7, 604800
  // seconds after open_time still passes and 604801 does not. A limit or an open_time of 0 or
  // below turns the check off.
  if (u->open_time > 0 && now - static_cast<double>(u->open_time) > static_cast<double>(day_limit) * 86400) {
    OpenLimitAlert();
    if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
    return true;
  }
  return false;
}

void LoginController::OpenLimitAlert() {
  if (!limit_alert) {
    limit_alert = MakeTopAlert();
    limit_alert->SetOkString(Language::Text("Common", "Confirm"));
    limit_alert->SetCancelString(Language::Text("Common", "Cancel"));
  }
  limit_alert->SetLableString(Language::Text("Common", "Disconnect11"));
  limit_alert->Open();
}

void LoginController::RandomCreateRole() {
  const int sex = engine::Random::Int(0, 1);
  // The name is drawn for the same sex that goes into the request; the job is fixed at 1.
  SendCreateRole(UserVo::RandomName(sex), 1, sex);
}

// Sends nothing: it only moves the state on and opens the loading screen. The request itself is
// SendLoginRoleReq's.
void LoginController::DoLogin() {
  login_state = LOGIN_STATE_LOADING;
  if (loginview) loginview->OpenLoading();
}

// Takes the account and role from UserVo, so SetNowRole has to run before this.
void LoginController::SendLoginRoleReq() {
  UserVo* u = User();
  if (!u) return;
  auto& msg = NewProtocol<CSLoginRoleReq>();
  msg.set_account_id(u->account_id);
  msg.set_role_id(u->cur_role_id);
  msg.set_role_index(Globals().IS_AUDIT_VERSION ? 1 : 0);
  SendProtocol(msg);
  // The server list shows this role first on its has-role cell.
  SetNearLoginId(u->real_server_id, u->cur_role_id);
}

void LoginController::DoOpenCreateRoleView() {
  if (!createroleview) return;
  createroleview->Open();
  createroleview->OpenRoleCreate();
}

void LoginController::DoOpenCombineSelectRoleView() {
  if (!combine_select_role_view) return;
  combine_select_role_view->Open();
  combine_select_role_view->OpenRoleSelect();
}

void LoginController::CreateRoleViewReturnLogin() {
  // The silent reason keeps a disconnect alert from opening over the server list that the player
  // chose to return to.
  if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
  login_state = LOGIN_STATE_SERVER_LIST;
  if (!loginview) return;
  loginview->SetLoginVisible(true);
  loginview->SelectTabCallback(1);
}

void LoginController::SendCreateRole(const std::string& name, int job, int sex) {
  UserVo* u = User();
  if (!u || !GameVoManager::Instance) return;
  // The main role keeps the bare name for display and reports; only the request carries the server
  // prefix.
  GameVoManager::Instance->GetMainRoleVo().name = name;
  // A merged server's id goes before the chosen one: merge 12, plat 7 and the name Fox give
  // "s12.Fox", and with merge 0 it is "s7.Fox". The result is kept so that a later role list can
  // be searched for it.
  create_role = "s" + std::to_string(u->merge_id ? u->merge_id : u->plat_server_id) + "." + name;
  auto& msg = NewProtocol<CSCreateRoleReq>();
  msg.set_name(create_role);
  msg.set_sex(sex);
  msg.set_prof(job);
  msg.set_avatar(0);
  msg.set_camp(0);
  msg.set_spid(Spid());
  msg.set_adid(0);
  SendProtocol(msg);
}

void LoginController::SendDelRoleReq(std::int64_t role_id) {
  auto& msg = NewProtocol<CSDelRoleReq>();
  msg.set_role_id(role_id);
  SendProtocol(msg);
}

void LoginController::TryEnterGameServer(const RoleListEntry* role) {
  if (!role) return;
  UserVo* u = User();
  if (!u || !GameVoManager::Instance) return;
  // Copied first: the role may live in the list that SetNowRole's callers rebuild.
  const RoleListEntry chosen = *role;
  engine::DataCacheSet(Key::LAST_SELECT_ROLE, std::to_string(chosen.role_id));
  u->SetNowRole(chosen.role_id);
  // No loading screen is opened here; OnRecvMainRoleInfo calls DoLogin once the role's data is in.
  SendLoginRoleReq();
  GameVoManager::Instance->GetMainRoleVo().name = chosen.role_name;
}

void LoginController::OnCreateRoleAck(const SCCreateRoleAck& msg) {
  UserVo* u = User();
  if (!u) return;
  if (msg.result() == TAG_NAME_SERVER_OP_ERROR::SUCCESS) {
    // A mark for OnRecvMainRoleInfo, which reports the creation only when the main role's data has
    // arrived.
    u->SetIsCreatingRole(true);
    u->SetNowRole(msg.role_id());
    DoLogin();
    SendLoginRoleReq();
    if (createroleview) createroleview->Close();
    const std::string name = GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().name : "";
    MainProber::Step2(MainProber::PHP_PUSH_CREATE_ROLE_END, VerifyUserId(u->plat_name), u->plat_server_id,
                      engine::Base64::Encode(name), msg.role_id());
    // Has to follow SetNowRole, because the request carries and signs cur_role_id.
    SendFillPay();
  } else if (msg.result() == TAG_NAME_SERVER_OP_ERROR::INVALID_NAME) {
    SysMsgCtrl::Float(Language::Text("Login", "InvalidName"));
  } else if (msg.result() == TAG_NAME_SERVER_OP_ERROR::NAMEINUSE) {
    SysMsgCtrl::Float(Language::Text("Login", "OccupiedName"));
  }
}

// Goes out only with a configured address and an empty role list, that is, for the account's first
// role on this server. A role created next to others is not reported.
void LoginController::SendFillPay() {
  UserVo* u = User();
  if (!u || u->fill_pay_url.empty() || !u->GetRoleList().empty()) return;
  const engine::Settings* s = engine::Services::Get().settings;
  // Read once, because the query and the signature must carry the same time.
  const auto time = TimeCtrl::ServerNowSeconds();
  const std::string spid = Spid();
  const std::string plat = PlatName();
  const std::string name = GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().name : "";
  UrlQuery q;
  q.Add("spid", spid)
      .Add("server_id", u->real_server_id)
      .Add("user_id", plat)
      .Add("role_id", u->cur_role_id)
      .Add("time", time)
      .Add("sign", Sign::Md5Hex({spid, u->real_server_id, plat, u->cur_role_id, time},
                                s ? s->web_api_key.Reveal() : std::string()))
      .Add("role_name", name);
  // The answer is ignored; the handle is kept so that the destructor can cancel the request.
  fill_pay_req_ = Get(u->fill_pay_url + "?" + q.Build(), [](int, std::string) {});
}

void LoginController::OnDelRoleAck(const SCDelRoleAck& msg) {
  if (msg.result() != 0) return;
  // The local list is trimmed first, so the selection window redraws without the role.
  if (UserVo* u = User()) u->RemoveRole(msg.role_id());
  if (combine_select_role_view && combine_select_role_view->IsOpen()) combine_select_role_view->UpdateRoleList();
}

void LoginController::OnRecvMainRoleInfo() {
  // From here on a disconnect without a reason counts as a drop in the game, and
  // OnDisconnectGameServer answers it with a quick reconnect.
  is_init_main_role = true;
  if (UserVo* u = User(); u && u->is_creating_role) {
    // Lowered before the report, so role data that arrives again after a quick reconnect does not
    // report the creation twice.
    u->SetIsCreatingRole(false);
    ReportOnCreateRole();
  }
  SubmitRoleData();
  if (RoleData::Instance)
    RoleData::Instance->NotifyAttrChange(level_report_, [](int key, std::int64_t value, std::int64_t old) {
      // Only a rise in level is reported: 9 to 10 is, while an unchanged or lower level and
      // changes of other attributes are not.
      if (key == OBJ_ATTR::CREATURE_LEVEL && value > old) ReportOnRoleLevUp();
    });
  if (combine_select_role_view && combine_select_role_view->IsOpen()) combine_select_role_view->Close();
  if (!engine::DataCacheFlag(Key::IS_QUICKLY_RECONNECT_ENTER_GAME)) DoLogin();
}

// ---- disconnects ----

namespace {
using Action = LoginController::DisconnectAction;
using Row = LoginController::DisconnectAlertRow;
using enum net::DisconnectReason;

// The alert of each disconnect reason; the last row answers every other one.
constexpr Row kDisconnectAlertRows[] = {
    {DISCONNECT_REASON_BE_DEL, "Common", "Disconnect2", "ReLogin", Action::kChannelLogout, true, false},
    {DISCONNECT_REASON_MULTI_LOGIN, "Login", "MultiLogin", "ReLogin", Action::kChannelLogout, false, false},
    {DISCONNECT_REASON_SERVER_UNKNOWN, "Common", "Disconnect3", "AutoReStart", Action::kReconnect, false, false},
    {DISCONNECT_REASON_RESTART, "Common", "Disconnect4", "AutoReStart", Action::kReconnect, false, false},
    {DISCONNECT_REASON_CMD_CLOSE, "Common", "Disconnect5", "AutoReStart", Action::kReconnect, false, false},
    {DISCONNECT_REASON_CONNECT_FAILED, "Common", "Disconnect6", "AutoReStart", Action::kReconnect, false, false},
    {DISCONNECT_REASON_LOGIN_BACK, "Common", "Disconnect7", "AutoReStart", Action::kReconnect, false, false},
    {DISCONNECT_REASON_NET_DISPOSE, "Common", "Disconnect8", "AutoReStart", Action::kReconnect, false, false},
    {DISCONNECT_REASON_USEWAIGUA, "Common", "Disconnect9", "AutoReStart", Action::kReconnect, false, false},
    {DISCONNECT_REASON_CROSSLIMIT, "Common", "Disconnect10", "AutoReStart", Action::kReconnect, false, false},
    {DISCONNECT_REASON_USER_LIMIT, "Common", "Disconnect12", "AutoReStart", Action::kFreshRoad, false, true},
    {std::nullopt, "Common", "Disconnect", "AutoReStart", Action::kReconnect, false, false},
};

// The server's CloseType numbers that have a reason of their own.
constexpr std::pair<int, DisconnectReason> kCloseTypes[] = {
    {0, DISCONNECT_REASON_BE_DEL},       // CT_ACTORDEL
    {1, DISCONNECT_REASON_MULTI_LOGIN},  // CT_OTHERLOGIN
    {4, DISCONNECT_REASON_USEWAIGUA},    // CT_USEWAIGUA
    {6, DISCONNECT_REASON_CROSSLIMIT},   // CT_CROSSLIMIT
};

// A fixed name lets a new disconnect alert remove the count-down of the one before it.
constexpr std::string_view kRestartCountDown = "re_start";

// The flag goes up before ReStart, because StartLogin reads it on the way up to tell a reconnect
// from an ordinary start.
void RestartReconnecting() {
  engine::SetDataCacheFlag(Key::IS_RECONNECT_ING, true);
  ReStart();
}
}  // namespace

// Looks for the exact reason and falls back to the last row, both for no reason and for one
// without a row. The row without a reason must therefore stay at the end of the table.
const LoginController::DisconnectAlertRow& LoginController::FindDisconnectAlertRow(
    std::optional<DisconnectReason> reason) {
  for (const Row& row : kDisconnectAlertRows)
    if (row.reason && row.reason == reason) return row;
  return kDisconnectAlertRows[std::size(kDisconnectAlertRows) - 1];
}

void LoginController::OnDisconnectServerNotice(const SCDisconnectServerNotice& msg) {
  if (!GameNet::Instance) return;
  for (const auto& [type, reason] : kCloseTypes) {
    if (type != msg.reason()) continue;
    GameNet::Instance->DisconnectGameServer(reason);
    return;
  }
  // A number outside kCloseTypes is kept as detail: 4 closes with DISCONNECT_REASON_USEWAIGUA,
  // while 3 closes with DISCONNECT_REASON_SERVER_UNKNOWN and the detail "3", which the alert then
  // shows.
  GameNet::Instance->DisconnectGameServer(DISCONNECT_REASON_SERVER_UNKNOWN, std::to_string(msg.reason()));
}

// Decides what a lost connection leads to. The checks run from an unanswered request to a drop in
// the game, a disconnect this side asked for, and a failed reconnect; what is left gets an alert.
// A check moved up would catch cases meant for another.
void LoginController::OnDisconnectGameServer(std::optional<DisconnectReason> reason, const std::string& detail) {
  if (reason == DISCONNECT_REASON_ANSWER_TIMEOUT) {
    // A silent server while the login request waits is one more failed connect try; in the
    // game (a heartbeat that never came back) it is a plain drop.
    if (awaiting_login_answer_) {
      awaiting_login_answer_ = false;
      OnConnectGameServer(false);
      return;
    }
    reason = std::nullopt;
  }
  awaiting_login_answer_ = false;
  if (!reason && is_init_main_role) {
    // Set before the call, since QuicklyReconnect schedules the connect only while this is true.
    CAN_QUICK_CONNECT = true;
    QuicklyReconnect();
    return;
  }
  if (reason == DISCONNECT_REASON_SILENT_LOGIN) {
    if (is_init_main_role) CAN_QUICK_CONNECT = true;
    return;
  }
  if (GetIsReConnectIng()) {
    if (!reason) {
      // A plain drop while reconnecting: the road again, a bounded number of times.
      if (++reconnect_drops_ < kMaxReconnectDrops) {
        StartLogin();
        return;
      }
      // Logged before ReconnectFail, which sets the count back to 0.
      Log("LoginController: the reconnect dropped ", reconnect_drops_, " times; giving up");
      ReconnectFail();
      OpenFailAlert(Language::Text("Login", "ConnectGameServerFailTip"));
      return;
    }
    // The server said why: the reconnect ends and its alert shows.
    EndReconnect();
  }
  OpenDisconnectAlert(reason, detail);
}

void LoginController::OpenDisconnectAlert(std::optional<DisconnectReason> reason, const std::string& detail) {
  const Row& row = FindDisconnectAlertRow(reason);
  Log("LoginController: disconnected, reason ", reason ? std::string(net::DisconnectReasonName(*reason)) : "none",
      detail.empty() ? "" : ", detail ", detail);
  // Stops the count-down of an earlier alert, which could otherwise run its action while the new
  // alert is open.
  restart_countdown_ = CountDownHandle();
  CountDownManager::RemoveCountDown(std::string(kRestartCountDown));
  // Made anew each time, unlike fail_alert, because a row may hide the cancel button and move the
  // confirm.
  disconnect_alert = MakeTopAlert();
  std::string text = Language::Text(row.text_area, row.text_key);
  // Only this text is formatted with the detail, the close number the server sent.
  if (row.reason == DISCONNECT_REASON_SERVER_UNKNOWN) text = FormatText(text, detail);
  disconnect_alert->SetLableString(std::move(text));
  disconnect_alert->SetOkString(Language::Text("Login", row.ok_key));
  if (row.cancel) disconnect_alert->SetCancelString(Language::Text("Common", "Cancel"));
  const Action action = row.action;
  disconnect_alert->SetOkFunc([this, action] { RunDisconnectAction(action); });
  disconnect_alert->Open();
  // The alert has no close button; without a cancel the confirm stands alone, centred.
  engine::Node* ok = disconnect_alert->GetNode("btn_alert_ok");
  engine::Node* cancel = disconnect_alert->GetNode("btn_alert_cancel");
  if (!row.cancel && cancel) {
    cancel->SetVisible(false);
    // Halfway between the two buttons: confirm at 100 and cancel at 300 put it at 200.
    if (ok) ok->SetPositionX((ok->GetPosition().x + cancel->GetPosition().x) / 2);
  }
  if (!row.countdown) return;
  // Shows the full time at once instead of waiting for the first tick.
  SetRestartLabel(Auto_ReStart_Time);
  // The ticks ignore the times they are given and take one off the last label shown, so a start of
  // 10 reads 9 after the first tick. At the end the label is forced to 0 and the same action runs
  // as on confirm.
  restart_countdown_ = CountDownManager::AddCountDown(
      std::string(kRestartCountDown), [this](double, double) { SetRestartLabel(restart_seconds_left_ - 1); },
      [this, action] {
        SetRestartLabel(0);
        RunDisconnectAction(action);
      },
      CountDownEnd::After(Auto_ReStart_Time));
}

void LoginController::SetRestartLabel(int seconds_left) {
  // Kept in a field because the next tick counts on from it, and held at 0 so that a surplus tick
  // shows no negative number.
  restart_seconds_left_ = std::max(seconds_left, 0);
  if (disconnect_alert)
    disconnect_alert->SetOkString(Language::Text("Login", "ReLogin") + "(" + std::to_string(restart_seconds_left_) +
                                  ")");
}

// Reached from the confirm button or from the end of the count-down. The count-down is let go
// first, so that one alert does not run its action from both.
void LoginController::RunDisconnectAction(DisconnectAction action) {
  restart_countdown_ = CountDownHandle();
  switch (action) {
    case Action::kChannelLogout:
      // An adapter with its own restart handling takes over here; otherwise the game restarts
      // without raising the reconnect flag.
      if (AgentAdapter* a = AgentAdapter::Current(); a && a->HasOnClickRestartGame()) a->OnClickRestartGame();
      else ReStart();
      return;
    case Action::kReconnect:
      RestartReconnecting();
      return;
    case Action::kFreshRoad:
      // The reconnect flag is not raised here, so the login begins again at the channel.
      ReStart();
      return;
  }
}

// Takes both the flag and a remembered account name; the flag alone would leave Reconnect without
// an account to log in with.
bool LoginController::GetIsReConnectIng() const {
  return !engine::DataCacheGet(Key::PRVE_ACCOUNT_NAME).empty() && engine::DataCacheFlag(Key::IS_RECONNECT_ING);
}

// The counterpart of SetLoginUserData: it fills UserVo from the cache and hands over to the login
// view. Numbers missing from the cache come back as 0 through CacheInt.
void LoginController::Reconnect() {
  if (!GetIsReConnectIng()) return;
  UserVo* u = User();
  if (!u) return;
  u->plat_name = engine::DataCacheGet(Key::PRVE_ACCOUNT_NAME);
  if (AgentAdapter* a = AgentAdapter::Current()) a->typed_name = u->plat_name;
  u->plat_server_id = static_cast<int>(CacheInt(Key::PRVE_SRVER_ID));
  u->real_server_id = u->plat_server_id;
  u->merge_id = static_cast<int>(CacheInt(Key::MERGE_ID));
  u->plat_account_type = static_cast<int>(CacheInt(Key::PRVE_PLAT_ACCOUNT_TYPE));
  u->plat_fcm = static_cast<int>(CacheInt(Key::PRVE_PLAT_FCM));
  u->plat_login_time = CacheInt(Key::PRVE_PLAT_LOGIN_TIME);
  u->user_age = static_cast<int>(CacheInt(Key::PRVE_PLAT_USER_AGE));
  u->plat_session_key = engine::DataCacheGet(Key::PRVE_PLAT_SESSION_KEY);
  u->plat_server_name = engine::DataCacheGet(Key::PRVE_SRVER_NAME);
  u->open_time = CacheInt(Key::SERVER_OPENTIME);
  const std::string cross = engine::DataCacheGet(Key::CROSS_SERVER_INFO);
  if (!cross.empty()) {
    const std::optional<CrossServerRecord> record = CrossServerRecord::Decode(cross);
    if (!record) {
      Log("LoginController: the cross-server record does not decode; back to the channel login");
      // Besides bringing the login windows back, this wipes the undecodable record, so the next
      // start does not meet it again.
      ReconnectFail();
      return;
    }
    // SendLoginReq prefers this id as the span id, while the server the player came from goes back
    // into the two fields below.
    u->cross_server_id = record->server_index;
    u->plat_server_id = record->plat_server_id;
    u->real_server_id = record->plat_server_id;
  }
  // No web verify runs on this road; the session key and login time in the cache come from the
  // earlier login.
  u->plat_is_verify = true;
  login_state = LOGIN_STATE_SERVER_LIST;
  if (loginview) loginview->Reconnect();
}

// Called from ordinary entries as well, where it does nothing.
void LoginController::ReconnectSuccess() {
  if (GetIsReConnectIng()) EndReconnect();
}

void LoginController::ReconnectFail() {
  if (!GetIsReConnectIng()) return;
  if (loginview) loginview->Open();
  AgentLoginViewOpen(false);
  // The login view is open again but its login part stays hidden, since the player first has to
  // pass the channel login.
  if (loginview) loginview->SetLoginVisible(false);
  EndReconnect();
}

// The cross-server record has to go along with the flags: OnRoleListAck takes any non-empty record
// for a cross-server entry, without looking at the reconnect flag.
void LoginController::EndReconnect() {
  engine::SetDataCacheFlag(Key::IS_RECONNECT_ING, false);
  engine::SetDataCacheFlag(Key::IS_RESELECTROLE, false);
  engine::DataCacheSet(Key::CROSS_SERVER_INFO, "");
  reconnect_drops_ = 0;
}

// Returns nothing if a restart was started instead, false if the last attempt was too recent, and
// true otherwise. True does not promise a connect, which also needs CAN_QUICK_CONNECT.
std::optional<bool> LoginController::QuicklyReconnect() {
  if (Globals().IS_ON_CROSSSERVER) {
    RestartReconnecting();
    return std::nullopt;
  }
  if (TimeCtrl::Instance && TimeCtrl::Instance->GetIsTimeOutJumpRestart()) {
    ReStart();
    return std::nullopt;
  }
  // With a guard of 5 and a first call at 100, calls up to and including 105 are turned away.
  if (Status::NowTime <= quick_connect_time) return false;
  // Moved on before the disconnect below. Should that be reported back as a drop without a reason,
  // the nested call stops at the guard.
  quick_connect_time = Status::NowTime + kQuickConnectGuard;
  if (CAN_QUICK_CONNECT) {
    if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(std::nullopt);
    // One pending timer at a time, so several drops in a row lead to a single connect.
    if (!quick_delay_timer.Active())
      quick_delay_timer = GlobalTimerQuest::AddDelayTimer([this] { OnDelayQuickConnect(); }, kQuickConnectDelay);
  }
  return true;
}

void LoginController::OnDelayQuickConnect() {
  quick_delay_timer.Cancel();
  if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
  // Has to be up before the connection is made, because OnRoleListAck reads it to re-enter the
  // remembered role.
  engine::SetDataCacheFlag(Key::IS_QUICKLY_RECONNECT_ING, true);
  // Failures from before the drop must not use up the tries of this connect.
  ResetConnectCount();
  Log("LoginController: quick reconnect");
  if (GameNet::Instance) GameNet::Instance->AsyncConnectGameServer(kQuickConnectTimeout);
}

void LoginController::OnCrossServerInfo(const SCCrossServerInfo& msg) {
  UserVo* u = User();
  CrossServerRecord record;
  record.server_index = msg.server_index();
  record.server_addr = msg.server_addr();
  record.server_port = msg.server_port();
  // The server the player is leaving goes into the record, from which Reconnect restores it after
  // the restart.
  record.plat_server_id = u ? u->plat_server_id : 0;
  const std::string text = record.Encode();
  // An address holding the separator, or no address or port, would not come back whole.
  if (!CrossServerRecord::Decode(text)) {
    Log("LoginController: SCCrossServerInfo for server ", msg.server_index(), " with an unusable address; ignored");
    return;
  }
  // In the cache before the restart, since StartLogin goes to the cross server only if it finds
  // both the record and the reconnect flag.
  engine::DataCacheSet(Key::CROSS_SERVER_INFO, text);
  engine::SetDataCacheFlag(Key::IS_RESELECTROLE, false);
  RestartReconnecting();
}

void LoginController::OnQuitCrossServerInfo(const SCQuitCrossServerInfo& /*msg*/) {
  engine::SetDataCacheFlag(Key::IS_RESELECTROLE, false);
  engine::SetDataCacheFlag(Key::IS_CROSS_QUIT, true);
  // With the record empty and the reconnect flag raised next, StartLogin still runs as a
  // reconnect, but Reconnect then uses the server remembered under PRVE_SRVER_ID.
  engine::DataCacheSet(Key::CROSS_SERVER_INFO, "");
  RestartReconnecting();
}
