#pragma once
// The server clock: first from the start-up configuration, then from each SCServerTime and
// SCTimeAck. While connected it also keeps the heartbeat, whose round trip is the network
// delay and whose silence ends the connection, and it notices the client clock jumping.
#include <cstdint>
#include <deque>
#include <utility>

#include "game/common/base_controller.h"
#include "runtime/runner.h"
#include "runtime/singleton_slot.h"
#include "scene.pb.h"
#include "time.pb.h"

class TimeCtrl : public BaseController, public RunObj, public Singleton<TimeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TimeCtrl]:Attempt to create singleton twice!";
  static constexpr double kHeartBeatInterval = 10;
  // No heartbeat answer for this long ends the connection with DISCONNECT_REASON_ANSWER_TIMEOUT.
  static constexpr double kHeartBeatTimeout = 30;
  // A client clock that moves more than this between two frames (the device slept) raises the
  // time-out flag: the game was away too long to carry on where it stood.
  static constexpr double kJumpRestartSeconds = 300;
  // Heartbeats whose answers are still awaited; older ones are forgotten.
  static constexpr std::size_t kMaxPendingHeartBeats = 8;

  struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const ClockTime&, const ClockTime&) = default;
  };

  TimeCtrl();
  ~TimeCtrl() override;

  // Server seconds now, and whether the game server has synchronised the clock yet.
  std::pair<double, bool> GetServerTime() const;
  // The one server clock of the game, in seconds: the start-up configuration's until the
  // first SCServerTime or SCTimeAck, the game server's after. Without an instance, the
  // configuration's.
  static double ServerNow();
  // The same clock in whole seconds; a faulty time past the 64-bit range reads as its end.
  static std::int64_t ServerNowSeconds();
  static std::int64_t WholeSeconds(double t);

  // Asks the server for its clock (also sent on every connect).
  void SendTimeReq();

  // Now on the server clock, in the device's local time zone.
  ClockTime GetServerTimeFormat() const;
  // 0 Sunday to 6 Saturday.
  int GetWeekDay() const;
  // Epoch seconds of today's local midnight.
  std::int64_t GetNowZeroServerTime() const;
  // Now as the server's compact time (seconds since kServerTimeBase).
  std::int64_t GetServerShortTime() const;
  bool GetIsTimeOutJumpRestart() const { return time_out_jump_restart_; }

  // The same for any epoch second, in the device's local time zone.
  static ClockTime ClockOf(std::int64_t t);
  static int WeekDayOf(std::int64_t t);
  static std::int64_t ZeroTimeOf(std::int64_t t);

  void OnServerTime(const SCServerTime& msg);
  void OnTimeAck(const SCTimeAck& msg);
  void OnHeartBeat(const SCHeartBeat& msg);

  void Update(double now, double elapsed) override;

 private:
  void Sync(std::int64_t server_time, const char* from);
  void OnConnected(bool ok);
  void SendHeartBeat(double now);
  std::int64_t NowSeconds() const;

  bool synced_ = false;
  double sync_server_time_ = 0;
  double sync_client_time_ = 0;

  bool heart_beating_ = false;
  double next_heart_beat_ = 0;
  double last_answer_ = 0;            // client time of the connect or of the last known answer
  std::deque<std::int64_t> pending_;  // client_ms of heartbeats sent and not answered

  bool has_last_frame_ = false;
  double last_frame_ = 0;
  bool time_out_jump_restart_ = false;
};
