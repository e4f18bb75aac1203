/*
 * Keeps the estimate of server time and the heartbeat that watches the connection. A server answer
 * is stored as a pair, the server's time and the client time at its arrival, and later reads add
 * the client time gone by since; before the first answer the start-up configuration supplies the
 * time. A successful connect asks for the clock and starts the heartbeat, Update sends one when it
 * is due or ends a silent connection, and OnHeartBeat matches answers with the pending queue.
 * Calendar helpers all go through Local, so days and hours follow the device's time zone.
 */
#include "game/time/time_ctrl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ctime>

#include "config/startup_config.h"
#include "core/login_event_type.h"
#include "game/common/offer_lifecycle.h"
#include "engine/clock.h"
#include "game/common/game_vo_manager.h"
#include "game/common/server_time_base.h"
#include "runtime/status.h"

namespace {

std::tm Local(std::int64_t t) {
  if (engine::Clock* clock = engine::Clock::Current()) return clock->LocalTime(t);
  return engine::SystemClock().LocalTime(t);
}

}  // namespace

TimeCtrl::TimeCtrl() {
  // An instance that does not hold the singleton slot registers no handler and is not run each
  // frame.
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCServerTime, OnServerTime);
  REGISTER_PROTOCOL(SCTimeAck, OnTimeAck);
  REGISTER_PROTOCOL(SCHeartBeat, OnHeartBeat);
  // Bound before the login controller's, so the clock request leaves ahead of the login.
  Bind(LoginEventType::GAME_SERVER_CONNECTED, [this](bool ok) { OnConnected(ok); });
  Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this](const std::optional<DisconnectReason>&, const std::string&) {
    heart_beating_ = false;
    pending_.clear();
  });
  Runner::AddRunObj(this, 1);
}

TimeCtrl::~TimeCtrl() { Runner::RemoveRunObj(this); }

std::pair<double, bool> TimeCtrl::GetServerTime() const {
  // A server time of 1000 stored at client time 50 reads as 1012.5 at client time 62.5.
  if (synced_) return {sync_server_time_ + Status::NowTime - sync_client_time_, true};
  return {GLOBAL_CONFIG().ServerNow(Status::NowTime), false};
}

double TimeCtrl::ServerNow() {
  if (Instance) return Instance->GetServerTime().first;
  return GLOBAL_CONFIG().ServerNow(Status::NowTime);
}

// The offers' clock (game/common/offer_lifecycle.h) is the server's.
std::int64_t OfferNow() { return TimeCtrl::ServerNowSeconds(); }

// Rounds down, also below zero: -0.5 gives -1, where a plain cast would give 0.
std::int64_t TimeCtrl::WholeSeconds(double seconds) {
  const double t = std::floor(seconds);
  // A server time no 64-bit count holds (a faulty answer) reads as the nearest one that fits.
  constexpr double kLimit = 9.2e18;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(t)) return 0;
  // The limit lies a little under 2^63 (about 9.22e18), so whatever passes both checks fits the
  // cast.
  if (t >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (t <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(t);
}

std::int64_t TimeCtrl::NowSeconds() const { return WholeSeconds(GetServerTime().first); }

std::int64_t TimeCtrl::ServerNowSeconds() { return WholeSeconds(ServerNow()); }

void TimeCtrl::SendTimeReq() { SendProtocol(NewProtocol<CSTimeReq>()); }

TimeCtrl::ClockTime TimeCtrl::ClockOf(std::int64_t t) {
  const std::tm tm = Local(t);
  return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int TimeCtrl::WeekDayOf(std::int64_t t) { return Local(t).tm_wday; }

std::int64_t TimeCtrl::ZeroTimeOf(std::int64_t t) {
  const ClockTime c = ClockOf(t);
  // At 01:02:05 local time this takes off 3600 + 120 + 5 = 3725 seconds.
  return t - (c.hour * 3600 + c.minute * 60 + c.second);
}

TimeCtrl::ClockTime TimeCtrl::GetServerTimeFormat() const { return ClockOf(NowSeconds()); }

int TimeCtrl::GetWeekDay() const { return WeekDayOf(NowSeconds()); }

std::int64_t TimeCtrl::GetNowZeroServerTime() const { return ZeroTimeOf(NowSeconds()); }

std::int64_t TimeCtrl::GetServerShortTime() const { return NowSeconds() - kServerTimeBase; }

// Both halves of the pair change together, since GetServerTime relies on their difference. A time
// of zero or less leaves the earlier pair, and synced_, as they were.
void TimeCtrl::Sync(std::int64_t server_time, const char* from) {
  if (server_time <= 0) {
    Log("TimeCtrl: ", from, " time ", server_time, " ignored");
    return;
  }
  synced_ = true;
  sync_server_time_ = static_cast<double>(server_time);
  sync_client_time_ = Status::NowTime;
}

void TimeCtrl::OnServerTime(const SCServerTime& msg) {
  Sync(msg.server_time(), "SCServerTime");
  // The level is taken over even when Sync has ignored the time.
  if (GameVoManager::Instance) GameVoManager::Instance->GetMainRoleVo().gm_level = msg.gm_level();
}

void TimeCtrl::OnTimeAck(const SCTimeAck& msg) { Sync(msg.server_time(), "SCTimeAck"); }

void TimeCtrl::OnConnected(bool ok) {
  if (!ok) return;
  SendTimeReq();
  heart_beating_ = true;
  // Heartbeats of an earlier connection are dropped, and the silence is counted from the connect,
  // so a server that never answers still runs into the time-out.
  pending_.clear();
  last_answer_ = Status::NowTime;
  next_heart_beat_ = Status::NowTime + kHeartBeatInterval;
}

void TimeCtrl::SendHeartBeat(double now) {
  auto& req = NewProtocol<CSHeartBeat>();
  const auto client_ms = static_cast<std::int64_t>(std::llround(now * 1000));
  req.set_client_ms(client_ms);
  // Only a heartbeat that really went out is awaited.
  if (!SendProtocol(req)) return;
  if (pending_.size() >= kMaxPendingHeartBeats) pending_.pop_front();
  pending_.push_back(client_ms);
}

void TimeCtrl::OnHeartBeat(const SCHeartBeat& msg) {
  // The echoed client_ms is both the key of the heartbeat and its send time: 12346 ms answered at
  // 12.5 s gives a delay of 0.154 s.
  auto it = std::find(pending_.begin(), pending_.end(), msg.client_ms());
  if (it == pending_.end()) {
    if (engine::logging::FirstTime("TimeCtrl:unknown heartbeat"))
      Log("TimeCtrl: heartbeat answer for ", msg.client_ms(), " ms, which was not sent, ignored");
    return;
  }
  // Answers come in order: what was sent before this one is not coming any more.
  pending_.erase(pending_.begin(), it + 1);
  last_answer_ = Status::NowTime;
  Fire(LoginEventType::GAME_NET_DELAY, Status::NowTime - static_cast<double>(msg.client_ms()) / 1000);
}

void TimeCtrl::Update(double now, double /*elapsed*/) {
  // Checked before the connection, so a jump is noticed offline too. The first frame has nothing
  // to compare with, and the flag stays set once raised.
  if (has_last_frame_ && now - last_frame_ > kJumpRestartSeconds && !time_out_jump_restart_) {
    time_out_jump_restart_ = true;
    Log("TimeCtrl: the client clock jumped ", now - last_frame_, " s between two frames");
  }
  has_last_frame_ = true;
  last_frame_ = now;

  if (!heart_beating_) return;
  if (!GameNet::Instance || !GameNet::Instance->IsGameServerConnected()) {
    heart_beating_ = false;
    pending_.clear();
    return;
  }
  if (now - last_answer_ > kHeartBeatTimeout) {
    // Cleared before the disconnect, so that later frames do not ask for it again.
    heart_beating_ = false;
    pending_.clear();
    Log("TimeCtrl: no heartbeat answer for ", kHeartBeatTimeout, " s");
    GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_ANSWER_TIMEOUT, "heartbeat");
    return;
  }
  if (now >= next_heart_beat_) {
    // Counted from now and not from the missed due time, so a long frame is followed by one
    // heartbeat instead of a burst.
    next_heart_beat_ = now + kHeartBeatInterval;
    SendHeartBeat(now);
  }
}
