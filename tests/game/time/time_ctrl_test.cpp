/*
 * Drives the time controller through a simulated session: server messages are pushed into the
 * harness, a frame delivers them, and the test then reads the clock, the server day, the
 * heartbeats or the events raised. The road tests log in themselves to watch the order of
 * messages, while the in-game tests start from a ready session. Day and midnight results depend on
 * the process-wide current clock, so tests that check exact ones install a fixed zone first and
 * restore the old clock on leaving scope. Timing checks leave about a frame of slack, because
 * delivering a message itself moves time on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "engine/clock.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/level_refine/level_refine_ctrl.h"
#include "game/time/time_ctrl.h"
#include "login.pb.h"
#include "net/game_net.h"
#include "runtime/event_system.h"
#include "runtime/status.h"
#include "support/in_game_test.h"
#include "time.pb.h"

namespace {

// The device's time zone for one test: a clock whose local time is UTC plus a fixed offset.
class FixedZone {
 public:
  // The old clock is saved in the initialiser, before SetCurrent replaces it, so the destructor
  // has something to put back.
  explicit FixedZone(std::int64_t utc_offset_s) : previous_(engine::Clock::Current()) {
    zone_.SetUtcOffsetSeconds(utc_offset_s);
    engine::Clock::SetCurrent(&zone_);
  }
  // Runs on an early ASSERT return too. Members are destroyed after this body, so the current
  // clock has stopped pointing at zone_ by the time zone_ goes away.
  ~FixedZone() { engine::Clock::SetCurrent(previous_); }

 private:
  // Borrowed, not owned: it has to outlive this object.
  engine::Clock* previous_;
  engine::ManualClock zone_;
};

template <class T>
int IdOf() {
  // Counts on Register giving a type that is already known the same id its sent messages carry.
  // Without a pool the result is -1.
  return ProtocolPool::Instance ? ProtocolPool::Instance->Register<T>() : -1;
}

}  // namespace

class TimeCtrlRoadTest : public LoginRoadTest {};

TEST_F(TimeCtrlRoadTest, TheClockIsAskedBeforeTheLoginAndItsAnswerResynchronises) {
  LogIn();
  const std::vector<int> ids = h.SentIds();
  const auto time_req = std::find(ids.begin(), ids.end(), IdOf<CSTimeReq>());
  const auto login_req = std::find(ids.begin(), ids.end(), IdOf<CSLoginReq>());
  // Both searches must succeed before the order is compared: a missing login request would be
  // end(), and any found position is less than that.
  ASSERT_NE(time_req, ids.end());
  ASSERT_NE(login_req, ids.end());
  EXPECT_LT(time_req, login_req);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), IdOf<CSTimeReq>()), 1);

  // Sending the request does not synchronise anything; the flag stays false until an answer
  // arrives.
  EXPECT_FALSE(TimeCtrl::Instance->GetServerTime().second);
  SCTimeAck ack;
  ack.set_server_time(1800000000);
  h.Push(ack);
  h.Step();
  // The clock runs on locally between answers: 1800000000 plus 2 s reads as 1800000002.
  h.Advance(2);
  auto [now, synced] = TimeCtrl::Instance->GetServerTime();
  EXPECT_TRUE(synced);
  EXPECT_NEAR(now, 1800000002, 0.1);
  EXPECT_NEAR(TimeCtrl::ServerNow(), now, 1e-9);

  // A time of zero or below is no time: the clock runs on.
  for (std::int64_t bad : {std::int64_t{0}, std::int64_t{-5}}) {
    ack.set_server_time(bad);
    h.Push(ack);
    h.Step();
    // The second pass is two frames on, about 0.033 s, which the 0.1 tolerance still covers.
    EXPECT_NEAR(TimeCtrl::ServerNow(), 1800000002 + 1.0 / 60, 0.1);
  }

  TimeCtrl::Instance->SendTimeReq();
  const std::vector<int> again = h.SentIds();
  // One request from the login plus this one; the answers in between triggered no further
  // requests.
  EXPECT_EQ(std::count(again.begin(), again.end(), IdOf<CSTimeReq>()), 2);
}

TEST_F(TimeCtrlRoadTest, AServerTimeNoSixtyFourBitCountHoldsReadsAsTheNearestCount) {
  LogIn();
  SCTimeAck ack;
  // A double cannot hold 2^63 - 1 and rounds it up to 2^63, one past the integer range, so the
  // reads below must clamp instead of converting blindly.
  ack.set_server_time(std::numeric_limits<std::int64_t>::max());
  h.Push(ack);
  h.Step();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(TimeCtrl::Instance->GetServerShortTime(), kMax - kServerTimeBase);
  EXPECT_EQ(TimeCtrl::ServerNowSeconds(), kMax);
  // Only the sign is checked, since a sum that wrapped round would show up as negative.
  EXPECT_GE(LevelRefineCtrl::GetTargetTime(24, 0), 0);
  const int week_day = TimeCtrl::Instance->GetWeekDay();
  EXPECT_GE(week_day, 0);
  EXPECT_LE(week_day, 6);
  EXPECT_LE(TimeCtrl::Instance->GetNowZeroServerTime(), kMax);
  // Midnight lies less than a day before the clamped clock, which bounds it from both sides.
  EXPECT_GT(TimeCtrl::Instance->GetNowZeroServerTime(), kMax - 86400);
}

TEST(TimeCtrlZone, WeekDayMidnightAndClockAcrossAMidnightInTheDeviceZone) {
  struct Case {
    std::int64_t utc_offset;
    std::int64_t t;
    int week_day;
    // The local midnight that began the day, given as a UTC epoch second like t.
    std::int64_t zero;
    TimeCtrl::ClockTime clock;
  };
  constexpr std::int64_t kEast8 = 8 * 3600;
  // Worked for the second row: 1704556800 + 28800 = 1704585600, exactly 19729 days of 86400 s, so
  // it is midnight in the east. Five hours west the same instant leaves 39600 s of the day, which
  // is 11:00, and its midnight is 1704556800 - 39600 = 1704517200.
  const Case cases[] = {
      {kEast8, 1704556799, 6, 1704470400, {23, 59, 59}},  // Saturday 2024-01-06, last second
      {kEast8, 1704556800, 0, 1704556800, {0, 0, 0}},     // Sunday begins
      {kEast8, 1704556801, 0, 1704556800, {0, 0, 1}},     {kEast8, 1704601815, 0, 1704556800, {12, 30, 15}},
      {kEast8, 1709222400, 5, 1709222400, {0, 0, 0}},      // Friday 2024-03-01
      {-5 * 3600, 1704556800, 6, 1704517200, {11, 0, 0}},  // the same instant, still Saturday
      {0, 1704556800, 6, 1704499200, {16, 0, 0}},
  };
  for (const Case& c : cases) {
    // Scoped to one pass, so each zone is removed before the next is installed.
    FixedZone zone(c.utc_offset);
    EXPECT_EQ(TimeCtrl::WeekDayOf(c.t), c.week_day) << c.t << " at " << c.utc_offset;
    EXPECT_EQ(TimeCtrl::ZeroTimeOf(c.t), c.zero) << c.t << " at " << c.utc_offset;
    EXPECT_EQ(TimeCtrl::ClockOf(c.t), c.clock) << c.t << " at " << c.utc_offset;
  }
}

class TimeCtrlTest : public InGameTest {
 protected:
  // The server clock set to `t` now.
  void SyncTo(std::int64_t t) {
    SCTimeAck ack;
    ack.set_server_time(t);
    h.Push(ack);
    // The message is handled in this frame, not in Push, so a read before the step would still see
    // the old time.
    h.Step();
  }
};

TEST_F(TimeCtrlTest, TheServerDayFollowsTheServerClockPastItsMidnight) {
  FixedZone zone(8 * 3600);
  SyncTo(1704556798);  // Saturday 23:59:58
  EXPECT_EQ(TimeCtrl::Instance->GetWeekDay(), 6);
  EXPECT_EQ(TimeCtrl::Instance->GetNowZeroServerTime(), 1704470400);
  EXPECT_EQ(TimeCtrl::Instance->GetServerTimeFormat(), (TimeCtrl::ClockTime{23, 59, 58}));
  // 23:59:58 plus 2.5 s is half a second past midnight. The half keeps the extra frame from SyncTo
  // away from a second's edge, and the reads drop the fraction.
  h.Advance(2.5);
  EXPECT_EQ(TimeCtrl::Instance->GetWeekDay(), 0);
  EXPECT_EQ(TimeCtrl::Instance->GetNowZeroServerTime(), 1704556800);
  EXPECT_EQ(TimeCtrl::Instance->GetServerTimeFormat(), (TimeCtrl::ClockTime{0, 0, 0}));
}

TEST_F(TimeCtrlTest, ShortTimesRoundTrip) {
  SyncTo(1704556800);
  const std::int64_t short_now = TimeCtrl::Instance->GetServerShortTime();
  EXPECT_EQ(short_now, 1704556800 - kServerTimeBase);
  EXPECT_EQ(CommonDataManager::changeShortTimeToLongTime(short_now), 1704556800);
  // Zero is an ordinary short time that maps to the base, not a marker for no time.
  EXPECT_EQ(CommonDataManager::changeShortTimeToLongTime(0), kServerTimeBase);
}

TEST(ShortTimes, AShortTimeAtEitherEndStaysInsideTheRange) {
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kBottom = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t short_time;
    std::int64_t epoch;
  };
  // Adding the base to kTop would overflow, so it stays at kTop. kTop - kServerTimeBase reaches
  // the limit exactly, and one less gives kTop - 1, which shows that the clamp does not start
  // early.
  for (const Case& c :
       {Case{kTop, kTop}, Case{kTop - kServerTimeBase, kTop}, Case{kTop - kServerTimeBase - 1, kTop - 1},
        Case{kBottom, kBottom + kServerTimeBase}, Case{-1, kServerTimeBase - 1}})
    EXPECT_EQ(CommonDataManager::changeShortTimeToLongTime(c.short_time), c.epoch) << c.short_time;
}

TEST_F(TimeCtrlTest, TheGmLevelOfTheServerClockMakesTheRoleAGameMaster) {
  EXPECT_FALSE(GameVoManager::Instance->GetMainRoleVo().GetIsGM());
  SCServerTime time;
  time.set_server_time(kLoginConfigTime);
  time.set_gm_level(2);
  h.Push(time);
  h.Step();
  EXPECT_TRUE(GameVoManager::Instance->GetMainRoleVo().GetIsGM());
  // Level 0 takes the rank away again within the same session.
  time.set_gm_level(0);
  h.Push(time);
  h.Step();
  EXPECT_FALSE(GameVoManager::Instance->GetMainRoleVo().GetIsGM());
}

class HeartBeatTest : public TimeCtrlTest {
 protected:
  // Steps until the client sends its next heartbeat; answers it.
  CSHeartBeat NextHeartBeat() {
    // The beat is returned unanswered; a caller that wants it answered passes its client_ms to
    // Answer. The loop allows 660 frames, 11 s at 60 a second, one second more than the interval.
    const std::size_t before = h.Sent<CSHeartBeat>().size();
    for (int i = 0; i < 60 * 11 && h.Sent<CSHeartBeat>().size() == before; ++i) h.Step();
    const auto sent = h.Sent<CSHeartBeat>();
    EXPECT_EQ(sent.size(), before + 1) << "no heartbeat within 11 s";
    // The check above does not stop the function, so back() is guarded against an empty list.
    return sent.empty() ? CSHeartBeat{} : sent.back();
  }
  void Answer(std::int64_t client_ms) {
    SCHeartBeat answer;
    // The client matches an answer to its heartbeat by this echoed stamp.
    answer.set_client_ms(client_ms);
    answer.set_server_time(kLoginConfigTime);
    h.Push(answer);
    h.Step();
  }
};

TEST_F(HeartBeatTest, AnAnswerGivesTheRoundTripAsTheNetworkDelay) {
  std::vector<double> delays;
  ScopedBinding b(GlobalEventSystem::Bind(LoginEventType::GAME_NET_DELAY, [&](double d) { delays.push_back(d); }));
  const CSHeartBeat beat = NextHeartBeat();
  // No frame has run since the one that sent the beat, so NowTime is still its sending time.
  const double sent_at = Status::NowTime;
  EXPECT_NEAR(static_cast<double>(beat.client_ms()) / 1000, sent_at, 1e-3);
  // The answer arrives 0.12 s after the heartbeat left.
  SCHeartBeat answer;
  answer.set_client_ms(beat.client_ms());
  h.Push(answer);
  // A single frame at a chosen time, since whole steps would not land on 0.12 s.
  h.app().Frame(sent_at + 0.12);
  ASSERT_EQ(delays.size(), 1u);
  EXPECT_NEAR(delays[0], 0.12, 1e-3);

  // The next one comes 10 s after; an answer to a heartbeat never sent, or one answered
  // already, is ignored.
  const CSHeartBeat next = NextHeartBeat();
  // The beat leaves on a frame, so it may be up to 1/60 s late, hence 0.02.
  EXPECT_NEAR(static_cast<double>(next.client_ms() - beat.client_ms()) / 1000, TimeCtrl::kHeartBeatInterval, 0.02);
  Answer(next.client_ms() + 1);
  Answer(beat.client_ms());
  EXPECT_EQ(delays.size(), 1u);
  Answer(next.client_ms());
  EXPECT_EQ(delays.size(), 2u);
}

TEST_F(HeartBeatTest, AnsweredHeartBeatsKeepTheConnectionAndThirtySilentSecondsEndItOnce) {
  std::vector<std::optional<DisconnectReason>> ends;
  ScopedBinding b(
      GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_DISCONNECTED,
                              [&](std::optional<DisconnectReason> r, const std::string&) { ends.push_back(r); }));
  // The four beats span about the whole time limit, so without credit for the answers the
  // connection would be close to ending here.
  for (int i = 0; i < 4; ++i) Answer(NextHeartBeat().client_ms());
  EXPECT_TRUE(ends.empty());
  ASSERT_TRUE(GameNet::Instance->IsGameServerConnected());

  // From the last answer on the server stays silent.
  h.Advance(TimeCtrl::kHeartBeatTimeout - 0.5);
  EXPECT_TRUE(ends.empty());
  // The two advances bracket the limit, 0.5 s short of it and then 0.5 s past it.
  h.Advance(1);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], DisconnectReason::DISCONNECT_REASON_ANSWER_TIMEOUT);
  h.Advance(3);
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TimeCtrlTest, AClockJumpOfMoreThanFiveMinutesBetweenFramesRaisesTheTimeOut) {
  EXPECT_FALSE(TimeCtrl::Instance->GetIsTimeOutJumpRestart());
  h.app().Frame(h.app().Now() + TimeCtrl::kJumpRestartSeconds - 1);
  EXPECT_FALSE(TimeCtrl::Instance->GetIsTimeOutJumpRestart());
  // An ordinary frame between the jumps; each jump is measured from the frame before it, so the
  // two do not add up.
  h.Step();
  h.app().Frame(h.app().Now() + TimeCtrl::kJumpRestartSeconds + 1);
  EXPECT_TRUE(TimeCtrl::Instance->GetIsTimeOutJumpRestart());
  // The flag stays set once raised; normal frames do not clear it.
  h.Step(3);
  EXPECT_TRUE(TimeCtrl::Instance->GetIsTimeOutJumpRestart());
}
