#pragma once
// The login road: channel login, web verify, connect and login request, the role list, role
// creation, choice and entry, up to the first scene.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "agent/agent_ms.h"
#include "engine/http/http_client.h"
#include "engine/widgets.h"
#include "game/common/base_controller.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_ptr.h"
#include "game/login/login_consts.h"
#include "game/login/login_verify.h"
#include "login.pb.h"
#include "runtime/count_down.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class AgentAdapter;
class Alert;
class LoginView;
class RoleCreateView;
class CombineSelectRoleView;
class AgentLoginView;
class LoginFcmView;
class LoginFcmIndentView;
class NoticeView;
class AgeView;
struct FcmConfigRow;

class LoginController : public BaseController, public Singleton<LoginController, SingletonPolicy::KeepFirst> {
 public:
  // Sends a web request; tests replace it. The answer comes on a later frame.
  using HttpGetFn = std::function<HttpRequest(const std::string& url, HttpClient::Callback cb)>;

  LoginController();
  ~LoginController() override;

  // The adapters know nothing of windows, texts or the clock: the game lends them its alert,
  // floating text and local-notification schedule.
  static void LendAdapterHooks(AgentAdapter* a);

  static constexpr std::string_view kTwiceText = "[LoginController] attempt to create singleton twice!";

  void StartLogin();
  void DelayStartLogin();
  void OnMainUILoadComplete();
  void AgentLoginViewOpen(bool only_if_loaded = false);
  void AgentLoginViewClose(bool hide_only = false);
  bool AgentLoginViewIsOpen() const;
  int GetLoginState() const { return login_state; }
  void ResetConnectCount() { game_server_connect_times = 0; }

  // A channel login: the account name and the channel token (none for typed accounts).
  void LoginPlatSucc(const std::string& name, const std::string& token = {});
  // The SDK builds' login: the adapter's login and verify, then SetLoginUserData and LoginPlatSucc.
  void ChannelLogin();
  void LoginVerifyByPhp(const std::string& name, const std::string& token, std::function<void(bool)> completion,
                        int try_no = 1);
  void SetLoginUserData(const std::string& name, const PlatUser& user);

  void OnConnectGameServer(bool success);
  void SendLoginReq();
  void SendCreateAccountReq();
  void SendRoleListReq();
  void OnLoginFailAck(const SCLoginFailAck& msg);
  void OpenFailAlert(const std::string& text);
  void StartOpenAnimation();
  void EndOpenAnimation();
  void ExitReq() {}

  // Role list, creation, choice and entry.
  void OnRoleListAck(const SCRoleListAck& msg);
  void WaitEffetAffterOnRoleListAck(const SCRoleListAck& msg);
  bool IsLimitServerWithSpid(const std::string& spid);
  void RandomCreateRole();
  void DoLogin();
  void SendLoginRoleReq();
  void DoOpenCreateRoleView();
  void DoOpenCombineSelectRoleView();
  void CreateRoleViewReturnLogin();
  void SendCreateRole(const std::string& name, int job, int sex);
  void SendDelRoleReq(std::int64_t role_id);
  void TryEnterGameServer(const RoleListEntry* role);
  void OnCreateRoleAck(const SCCreateRoleAck& msg);
  void OnDelRoleAck(const SCDelRoleAck& msg);
  void OnRecvMainRoleInfo();

  // Disconnects, reconnects and the cross-server switch.
  enum class DisconnectAction {
    kChannelLogout,  // the channel's logout when the adapter has one, else a fresh road
    kReconnect,      // restart and log the same role in again
    kFreshRoad,      // restart without the reconnect flag
  };
  struct DisconnectAlertRow {
    std::optional<DisconnectReason> reason;  // nothing: every reason not listed, and a plain drop
    std::string_view text_area;
    std::string_view text_key;
    std::string_view ok_key;  // of the Login texts
    DisconnectAction action;
    bool countdown;  // the confirm label counts down and confirms by itself
    bool cancel;     // a cancel button that only closes the alert
  };
  static const DisconnectAlertRow& FindDisconnectAlertRow(std::optional<DisconnectReason> reason);

  void OnDisconnectServerNotice(const SCDisconnectServerNotice& msg);
  void OnDisconnectGameServer(std::optional<DisconnectReason> reason, const std::string& detail);
  bool GetIsReConnectIng() const;
  void Reconnect();
  void ReconnectSuccess();
  void ReconnectFail();
  void EndReconnect();
  // True when a quick reconnect was accepted, false inside the guard after the last one,
  // nothing when the script layer restarts instead.
  std::optional<bool> QuicklyReconnect();
  void OnDelayQuickConnect();
  void OnCrossServerInfo(const SCCrossServerInfo& msg);
  void OnQuitCrossServerInfo(const SCQuitCrossServerInfo& msg);

  // Anti-addiction (switch open_fcm): kind 1 forbidden hours, 2 play time, 3 general notice,
  // 4 the achievement notice.
  void DoFcm(int kind);
  std::optional<FcmConfigRow> GetFcmConfigInfo() const;
  void OnAchineveInitData();
  void SendFcmFinish();
  void OnFcmInfo(const SCFcmInfo& msg);
  void SendFcmReq();
  // The login notice query of the channel; empty without a notice address.
  static std::string NoticeQueryUrl();
  // The login notice arrived (NOTICE_GONGGAO).
  void OnOpenNoticeView();

  LoginView* GetLoginView() const { return loginview.get(); }
  RoleCreateView* GetRoleCreateView() const { return createroleview.get(); }
  CombineSelectRoleView* GetSelectRoleView() const { return combine_select_role_view.get(); }
  AgentLoginView* GetAgentLoginView() const { return agent_login_view.get(); }
  Alert* GetFailAlert() const { return fail_alert.get(); }
  Alert* GetDisconnectAlert() const { return disconnect_alert.get(); }
  LoginFcmView* GetFcmView() const { return fcm_view.get(); }
  LoginFcmIndentView* GetFcmIdentView() const { return fcm_ident_view.get(); }
  NoticeView* GetNoticeView() const { return notice_view.get(); }
  AgeView* GetAgeView() const { return age_view.get(); }

  void SetHttpGet(HttpGetFn fn) { http_get_ = std::move(fn); }

  int login_state = LOGIN_STATE_PLAT_LOGIN;
  int game_server_connect_times = 0;
  bool is_login_verifying = false;
  EventHandle mainui_complete_handler = 0;
  std::string create_role;
  bool is_init_main_role = false;
  // Cleared by every connect result.
  bool CAN_QUICK_CONNECT = false;
  // Client time before which QuicklyReconnect refuses.
  double quick_connect_time = 0;
  TimerHandle quick_delay_timer;
  // The play-time notice shows once a run.
  bool is_fcm_check_online = false;

 private:
  HttpRequest Get(const std::string& url, HttpClient::Callback cb);
  void NoticeStep();
  void OpenLimitAlert();
  void CoverAfterDoor();
  void RemoveDoorCover();
  void SendFillPay();
  void InitLimitInfo();
  void OpenDisconnectAlert(std::optional<DisconnectReason> reason, const std::string& detail);
  void RunDisconnectAction(DisconnectAction action);
  void SetRestartLabel(int seconds_left);
  void InitFcm();
  // The operator web API's base address; empty when the build has none.
  std::string WebApiHost() const;
  void InitChatLimitInfo();

  ViewPtr<LoginView> loginview;
  ViewPtr<RoleCreateView> createroleview;
  ViewPtr<CombineSelectRoleView> combine_select_role_view;
  ViewPtr<AgentLoginView> agent_login_view;
  ViewPtr<Alert> fail_alert;
  ViewPtr<Alert> limit_alert;
  ViewPtr<Alert> disconnect_alert;

  engine::RefPtr<engine::Layout> door_cover_;
  TimerHandle door_cover_timer_;
  CountDownHandle restart_countdown_;
  int restart_seconds_left_ = 0;
  // The login request went out and its answer has not come: a silence then is a failed connect.
  bool awaiting_login_answer_ = false;
  int reconnect_drops_ = 0;

  HttpGetFn http_get_;
  HttpRequest verify_req_;
  HttpRequest fill_pay_req_;
  // The channel's role report on each level gained.
  ScopedNotify level_report_;
  AgentMs agent_ms_;
  ViewPtr<LoginFcmView> fcm_view;
  ViewPtr<LoginFcmIndentView> fcm_ident_view;
  ViewPtr<NoticeView> notice_view;
  ViewPtr<AgeView> age_view;
};
