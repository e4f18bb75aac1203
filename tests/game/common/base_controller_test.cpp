/*
 * Checks what a controller gains from its base class: throttled and plain event handlers, delayed
 * requests, error-number callbacks, and receiving and sending protocol messages. Small controllers
 * register in their constructors and record what reaches them, so each test fires an event or
 * pushes a message and compares the record. Tests of events and callbacks need only a Runtime,
 * while those that exchange messages use the harness with a connection. The controller is declared
 * after either one, so that it is destroyed first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "game/common/base_controller.h"
#include "game/common/err_num_callbacks.h"
#include "runtime/runtime.h"
#include "runtime/status.h"
#include "mainui.pb.h"
#include "support/harness.h"

namespace {
inline constexpr EventId<int> kDay{"TEST_PASS_DAY"};
inline constexpr EventId<> kPlain{"TEST_PLAIN"};

// Registers one callback of each kind in its constructor, so destroying a single object exercises
// the whole clean-up.
struct DayCtrl : BaseController {
  std::vector<double> delivered;
  int plain = 0;
  int role_info = 0;
  std::vector<int> errs;
  explicit DayCtrl(double interval) {
    // Stores the clock at delivery and not the event's argument, so the tests can tell which of
    // several fires got through.
    RegisterGlobalEvent(
        kDay, [this](int) { delivered.push_back(Status::NowTime); }, interval);
    Bind(kPlain, [this] { ++plain; });
    RegisterToDelayReq(this);
    RegisterErrNumCallback(42, &DayCtrl::OnErr);
  }
  void OnRecvMainRoleInfo() { ++role_info; }
  void OnErr(int n) { errs.push_back(n); }
};

// Has no OnRecvMainRoleInfo: RegisterToDelayReq(this) does not compile for it.
struct NoRoleInfoCtrl : BaseController {};
// Checks the concept both ways, since a call that must not compile cannot be tried at run time.
static_assert(HasRecvMainRoleInfo<DayCtrl> && !HasRecvMainRoleInfo<NoRoleInfoCtrl>);

// The clock is set before firing because the throttle compares Status::NowTime at that moment.
void FireAt(double t) {
  Status::NowTime = t;
  GlobalEventSystem::Fire(kDay, 1);
}
}  // namespace

TEST(BaseController, ThrottledEventDeliversOnlyAfterStrictlyMoreThanTheInterval) {
  Runtime rt;
  DayCtrl c(10);
  // Measured from the delivery at 100, the gaps are 5, 10 and 10.5 against an interval of 10.
  // Exactly 10 is not enough, so only the last one passes.
  for (double t : {100.0, 105.0, 110.0, 110.5}) FireAt(t);
  EXPECT_EQ(c.delivered, (std::vector<double>{100.0, 110.5}));
}

TEST(BaseController, IntervalZeroDropsOnlyASecondFireAtTheSameTime) {
  Runtime rt;
  // The gap must exceed 0: the second fire at 5 has a gap of 0 and is dropped, and 5.01 passes.
  DayCtrl c(0);
  FireAt(5);
  FireAt(5);
  FireAt(5.01);
  EXPECT_EQ(c.delivered, (std::vector<double>{5.0, 5.01}));
}

TEST(BaseController, TeardownUnbindsThrottledPlainAndQueuedCallbacks) {
  Runtime rt;
  {
    // The inner scope destroys the controller while the runtime lives on, so its handler counts
    // can be read afterwards.
    DayCtrl c(0);
    EXPECT_EQ(rt.events.HandlerCount(kDay.name), 1u);
    EXPECT_EQ(rt.events.HandlerCount(kPlain.name), 1u);
  }
  EXPECT_EQ(rt.events.HandlerCount(kDay.name), 0u);
  EXPECT_EQ(rt.events.HandlerCount(kPlain.name), 0u);
  // The queued request of a dead controller and its error callback are inert (ASan watches).
  rt.events.RunDelayProtocReqs();
  EXPECT_FALSE(ErrNumCallbacks::Get().Dispatch(42));
}

TEST(BaseController, UnBindStopsAHandlerAndSecondRegistrationReplacesTheFirst) {
  Runtime rt;
  engine::logging::Capture cap;
  DayCtrl c(0);
  // A second handler on the same event, added beside the constructor's. Had it survived UnBind,
  // the count would be 101 and not 1.
  EventHandle h = c.Bind(kPlain, [&] { c.plain += 100; });
  c.UnBind(h);
  GlobalEventSystem::Fire(kPlain);
  EXPECT_EQ(c.plain, 1);

  int second = 0;
  // Registers the same event again, which replaces the constructor's handler and leaves a single
  // binding and one log line.
  c.RegisterGlobalEvent(kDay, [&](int) { ++second; });
  FireAt(1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(c.delivered.empty());  // the first registration is gone, not left bound
  EXPECT_EQ(rt.events.HandlerCount(kDay.name), 1u);
  EXPECT_EQ(cap.Count("registered twice"), 1u);
}

TEST(BaseController, DelayedRequestAndErrorNumberCallbacks) {
  Runtime rt;
  DayCtrl c(0);
  NoRoleInfoCtrl quiet;  // cannot queue anything
  // Only the DayCtrl has queued a request, and running the queue calls its OnRecvMainRoleInfo
  // once.
  EXPECT_EQ(rt.events.DelayProtocReqCount(), 1u);
  rt.events.RunDelayProtocReqs();
  EXPECT_EQ(c.role_info, 1);
  EXPECT_TRUE(ErrNumCallbacks::Get().Dispatch(42));
  EXPECT_FALSE(ErrNumCallbacks::Get().Dispatch(43));
  EXPECT_EQ(c.errs, (std::vector<int>{42}));
  c.RegisterErrNumCallback<DayCtrl>(7, nullptr);  // a missing method registers nothing
  EXPECT_FALSE(ErrNumCallbacks::Get().Dispatch(7));
}

namespace {
struct PkCtrl : BaseController {
  std::vector<int> modes;
  PkCtrl() { REGISTER_PROTOCOL(SCPKModeChange, OnPKModeChange); }
  // Records -1 for a message without a mode, which keeps an absent field apart from a mode of 0.
  void OnPKModeChange(const SCPKModeChange& msg) { modes.push_back(msg.has_mode() ? msg.mode() : -1); }
};
struct MissingHandlerCtrl : BaseController {
  MissingHandlerCtrl() { RegisterProtocol<SCPKModeChange, MissingHandlerCtrl>(nullptr, "OnPKModeChange"); }
};
}  // namespace

TEST(BaseController, RegisteredHandlerReceivesDecodedFieldsAndAMissingOneIsLogged) {
  test_support::Harness h;
  ASSERT_TRUE(h.Connect());
  // Capturing starts before the controllers are built, because the missing handler is logged from
  // a constructor.
  engine::logging::Capture cap;
  PkCtrl ctrl;
  MissingHandlerCtrl missing;
  EXPECT_EQ(cap.Count("BaseController:RegisterProtocol error func not exist [OnPKModeChange]"), 1u);
  SCPKModeChange with_mode;
  with_mode.set_mode(3);
  h.Push(with_mode);
  h.Push(SCPKModeChange());  // no mode at all
  h.Step(2);
  EXPECT_EQ(ctrl.modes, (std::vector<int>{3, -1}));
}

namespace {
struct PkSender : BaseController {
  // The default of -1 ties the request to no particular connection; a real id restricts it to that
  // one.
  bool SendMode(int mode, int net_id = -1) {
    auto& req = NewProtocol<CSSetPKMode>();
    req.set_mode(mode);
    return SendProtocol(req, net_id);
  }
};
}  // namespace

TEST(BaseController, SendProtocolWithoutAConnectionLogsOnceAndSendsNothing) {
  struct Case {
    const char* name;
    bool connect_first;  // then drop the connection before sending
  };
  for (const Case& c : {Case{"never connected", false}, Case{"connection closed", true}}) {
    SCOPED_TRACE(c.name);
    test_support::Harness h;
    if (c.connect_first) {
      ASSERT_TRUE(h.Connect());
      h.app().Net().DisconnectGameServer(std::nullopt);
      h.Step(2);
    }
    PkSender ctrl;
    // Starts only after the connection has been dropped, so the count covers the send alone.
    engine::logging::Capture cap;
    EXPECT_FALSE(ctrl.SendMode(2));
    EXPECT_EQ(cap.Count("CSSetPKMode"), 1u);
    h.Step(2);
    EXPECT_TRUE(h.Sent<CSSetPKMode>().empty());
  }
}

TEST(BaseController, SendProtocolOutsideAGameLayerLogsOnce) {
  // A bare Runtime without the harness, so there is no game layer to send through, yet NewProtocol
  // still hands out a request.
  Runtime rt;
  PkSender ctrl;
  engine::logging::Capture cap;
  EXPECT_FALSE(ctrl.SendMode(1));
  EXPECT_EQ(cap.Count("CSSetPKMode"), 1u);
  // The scratch request comes back cleared, like the pool's.
  EXPECT_EQ(ctrl.NewProtocol<CSSetPKMode>().mode(), 0);
}

TEST(BaseController, SendProtocolSendsAClearedRequestOnTheCurrentConnectionOnly) {
  test_support::Harness h;
  ASSERT_TRUE(h.Connect());
  PkSender ctrl;
  // Kept to address this connection after it has been replaced.
  const int first = h.app().Net().GetGameServerNetId();
  EXPECT_TRUE(ctrl.SendMode(3));
  PkSender other;
  EXPECT_EQ(other.NewProtocol<CSSetPKMode>().mode(), 0);  // the pool's instance, cleared
  EXPECT_TRUE(other.SendProtocol(other.NewProtocol<CSSetPKMode>(), first));
  // A request meant for a connection that has gone is not sent on the next one.
  h.app().Net().DisconnectGameServer(std::nullopt);
  h.Step(2);
  ASSERT_TRUE(h.Connect());
  engine::logging::Capture cap;
  EXPECT_FALSE(ctrl.SendMode(4, first));
  EXPECT_EQ(cap.Count("CSSetPKMode"), 1u);
  h.Step(2);
  const std::vector<CSSetPKMode> sent = h.Sent<CSSetPKMode>();
  // The harness keeps what was sent on both connections. Mode 3 and the cleared request with mode
  // 0 are there, and mode 4, bound to the first connection, is not.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].mode(), 3);
  EXPECT_EQ(sent[1].mode(), 0);
}
