// LoginController: anti-addiction, the notice and age windows, the chat limits.
#include <string>

#include "agent/agent_adapter.h"
#include "config/startup_config.h"
#include "engine/clock.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/settings.h"
#include "engine/services.h"
#include "game/achieve/achieve_data.h"
#include "game/chat/chat_limit_info.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/gonggao_event.h"
#include "game/login/login_controller.h"
#include "game/login/login_fcm_cfg.h"
#include "game/login/login_fcm_view.h"
#include "game/login/notice_view.h"
#include "runtime/fun_open_rules.h"
#include "runtime/script_globals.h"

namespace {
UserVo* User() { return GameVoManager::Instance ? &GameVoManager::Instance->GetUserVo() : nullptr; }

// A switch that is not set counts as off.
bool FcmOn() { return GLOBAL_CONFIG().Switch("open_fcm").value_or(false); }

// Without a clock the hour is 0, so a row that forbids hour 0 then matches.
int LocalHour() {
  engine::Clock* clock = engine::Clock::Current();
  return clock ? clock->LocalTime(clock->UnixSeconds()).tm_hour : 0;
}

// The flush follows only a successful Open; key picks the branch that LoginFcmView::OnFlush takes.
void OpenFcmNotice(std::string_view key, const nlohmann::json& params) {
  if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::Fcm)) return;
  ViewManager::Instance->FlushView(ViewName::Fcm, 0, key, params);
}
}  // namespace

// Builds the four windows before binding the events, whose handlers open them. The icon rule
// captures nothing and looks the user up on each call, so it follows a login or a newly stored
// number.
void LoginController::InitFcm() {
  fcm_view = MakeView<LoginFcmView>();
  fcm_ident_view = MakeView<LoginFcmIndentView>();
  notice_view = MakeView<NoticeView>();
  age_view = MakeView<AgeView>();
  REGISTER_PROTOCOL(SCFcmInfo, OnFcmInfo);
  Bind(AchievementEventType::ACHIEVE_INIT_DATA, [this] { OnAchineveInitData(); });
  Bind(GongGaoEvent::NOTICE_GONGGAO, [this] { OnOpenNoticeView(); });
  // The real-name form's HUD icon: only while the channel gave no age and no number is stored.
  FunOpenRules::Set(ViewName::FcmIdent, [] {
    const UserVo* u = User();
    return FcmOn() && u && u->user_age == -1 && u->GetUserIdCardInfo().empty();
  });
}

std::optional<FcmConfigRow> LoginController::GetFcmConfigInfo() const {
  const UserVo* u = User();
  if (!u) return std::nullopt;
  return PickFcmRow(ReadFcmConfig(), u->user_age);
}

// Passes the switch, a known age and a matching table row before it looks at kind, so even kind 4,
// which uses no text of the row, shows nothing for an age outside the table.
void LoginController::DoFcm(int kind) {
  if (!FcmOn()) return;
  const UserVo* u = User();
  if (!u || u->user_age == -1) return;
  const std::optional<FcmConfigRow> row = GetFcmConfigInfo();
  if (!row) return;
  switch (kind) {
    case 1:
      if (row->IsForbiddenHour(LocalHour())) OpenFcmNotice("fcm_type", {{"text", row->Desc(1)}});
      break;
    case 2: {
      const std::int64_t online =
          GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().GetAttr(OBJ_ATTR::ACTOR_ONLINE_TIME) : 0;
      // Reaching the limit exactly counts: with online_time 100, 99 is silent and 100 shows the
      // notice. The flag is set before the window opens, so a refused Open still uses up the one
      // showing.
      if (online >= row->online_time && !is_fcm_check_online) {
        is_fcm_check_online = true;
        OpenFcmNotice("fcm_type", {{"text", row->Desc(2)}});
      }
      break;
    }
    case 3:
      OpenFcmNotice("fcm_type", {{"text", row->Desc(3)}});
      break;
    case 4:
      // Carries no text: the window only refreshes its buttons.
      OpenFcmNotice("achieve_type", nlohmann::json::object());
      break;
    default:
      break;
  }
}

// Runs when the achievement data first arrive. Age 0 is turned away here along with -1, while
// DoFcm itself stops only -1.
void LoginController::OnAchineveInitData() {
  const UserVo* u = User();
  if (!FcmOn() || !u || u->user_age <= 0) return;
  const AchieveAwardState s =
      AchieveData::Instance ? AchieveData::Instance->GetAwardState(AchieveData::FcmAchievenID) : AchieveAwardState{};
  // Finished and claimed leaves nothing to show. Finished but unclaimed skips the request below
  // and still opens the notice, so the player can collect the reward.
  if (s.finish != 0 && s.reward != 0) return;
  if (s.finish == 0) SendFcmFinish();
  DoFcm(4);
}

void LoginController::SendFcmFinish() {
  auto& msg = NewProtocol<CSBoolUseLanderLoadingReq>();
  msg.set_bool_use(2);
  SendProtocol(msg);
}

// The month's total is kept on the user object; without one the answer is dropped.
void LoginController::OnFcmInfo(const SCFcmInfo& msg) {
  if (UserVo* u = User()) u->recharge_zuanshi_month = msg.zuanshi_month();
}

void LoginController::SendFcmReq() {
  const UserVo* u = User();
  auto& msg = NewProtocol<CSFcmInfoReq>();
  // The age goes out as stored, -1 included; 0 stands in only when there is no user object.
  msg.set_age(u ? u->user_age : 0);
  SendProtocol(msg);
}

void LoginController::OnOpenNoticeView() {
  if (Globals().IS_AUDIT_VERSION || !notice_view) return;
  notice_view->Open();
}

// Gives "" when there are no settings, or when init_url is empty outside debug mode. PhpDns can
// also return the bare scheme with no host, which is turned into "" so that callers need a single
// emptiness test.
std::string LoginController::WebApiHost() const {
  const StartupConfig& cfg = GLOBAL_CONFIG();
  const engine::Settings* s = engine::Services::Get().settings;
  if (!s || (!Globals().IS_DEBUG && cfg.init_url.empty())) return {};
  std::string dns = AgentMs::PhpDns(cfg.init_url, Globals().IS_DEBUG, s->dev_web_api_host);
  return dns == "http://" ? std::string() : dns;
}

void LoginController::InitChatLimitInfo() {
  // Cleared before the early return, so limits from an earlier login do not linger when there is
  // no web API or while the answer is on its way.
  ChatLimitInfo::Clear();
  HttpClient* http = engine::Services::Get().http;
  const std::string dns = WebApiHost();
  if (!http || dns.empty()) return;
  AgentAdapter* a = AgentAdapter::Current();
  // The callback captures nothing and writes to static state, so it does not depend on this
  // controller. Without an adapter the query goes out with an empty spid.
  agent_ms_.InitChatLimitInfo(*http, AgentMs::ChatLimitUrl(dns, a ? a->GetSpid() : std::string()),
                              [](ChatLimitLists lists) { ChatLimitInfo::Set(std::move(lists)); });
}
