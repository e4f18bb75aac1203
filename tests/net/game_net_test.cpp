/*
 * Drives GameNet through an in-memory peer and a hand-moved clock, and compares what it reports or
 * dispatches with ordered lists of text. Connect results, messages and disconnects come out of
 * Poll, not out of the call that caused them, so a test acts on `net` or `peer` first and then
 * runs Frame, which moves `now` and polls. The cases cover connecting, broken and split frames,
 * handlers that change GameNet while they run, answer timeouts, sending and log traces. Loops that
 * reuse one GameNet end a round with a close, so that the next Connect starts a new connection.
 */
#include "net/game_net.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "login.pb.h"
#include "mainui.pb.h"
#include "net/memory_transport.h"
#include "net/protocol_pool.h"

namespace {

using net::DisconnectReason;

// Writes the length high byte first, so Header(5) is 00 00 00 05. The caller appends the id and
// body that the length announces, or leaves them out to test the bare length.
std::string Header(std::uint32_t length) {
  return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
          static_cast<char>(length)};
}

std::string ReasonText(std::optional<DisconnectReason> r) {
  return r ? std::string(net::DisconnectReasonName(*r)) : "plain drop";
}

// Everything GameNet reports or dispatches, in order, as text.
class MemoryNet : public ::testing::Test {
 protected:
  MemoryNet() {
    net.SetListener({[this](bool ok) { events.push_back(ok ? "connected" : "connect failed"); },
                     [this](std::optional<DisconnectReason> r, const std::string& detail) {
                       events.push_back("disconnected " + ReasonText(r) + (detail.empty() ? "" : " " + detail));
                     }});
    net.SetGameServerInfo("home.test", 7000);
    // Registered before any test body runs, so a 3005 handler that a test adds runs after this
    // one, and "notice" is recorded even when the later handler closes the connection.
    net.RegisterMsgOperate(3005, [this](const google::protobuf::Message& m) {
      const auto& notice = static_cast<const SCDisconnectServerNotice&>(m);
      events.push_back("notice " + std::to_string(notice.reason()));
    });
  }

  // GameNet gets its time from this argument, so a wait of 15 s passes in 30 default frames
  // without real waiting.
  void Frame(double dt = 0.5) {
    now += dt;
    net.Poll(now);
  }

  // Needs a peer that answers without delay, since one frame is allowed. The "connected" entry is
  // cleared so that a test sees just the events of its own actions. The ASSERT leaves this helper,
  // not the calling test.
  void Connect() {
    net.AsyncConnectGameServer(5);
    Frame();
    ASSERT_TRUE(net.IsGameServerConnected());
    events.clear();
  }

  static SCDisconnectServerNotice Notice(int reason) {
    SCDisconnectServerNotice n;
    n.set_reason(reason);
    return n;
  }

  // Must stay above `net`: members are initialised in declaration order, and the transport is
  // built from this pointer.
  std::shared_ptr<net::MemoryPeer> peer = std::make_shared<net::MemoryPeer>();
  net::GameNet net{std::make_unique<net::MemoryTransport>(peer)};
  std::vector<std::string> events;
  double now = 100;
};

TEST_F(MemoryNet, ConnectOutcomeFollowsThePeerAndTheManualClock) {
  struct Case {
    const char* name;
    bool refuse;
    bool never_answer;
    double delay;
    double timeout;
    bool ok;
    double at;  // seconds after the first frame
  };
  const Case cases[] = {
      {"answers", false, false, 0, 5, true, 0},       {"answers late", false, false, 2, 5, true, 2},
      {"refuses", true, false, 0, 5, false, 0},       {"refuses late", true, false, 1.5, 5, false, 1.5},
      {"never answers", false, true, 0, 3, false, 3}, {"answers after the timeout", false, false, 4, 3, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the previous case's connection without a report that would land in this case's events.
    net.CloseSilently();
    events.clear();
    peer->refuse = c.refuse;
    peer->never_answer = c.never_answer;
    peer->delay = c.delay;
    net.AsyncConnectGameServer(c.timeout);
    EXPECT_TRUE(events.empty()) << "never inside the call";
    EXPECT_TRUE(net.IsGameServerInAsyncConnect());
    // An attempt is timed from the first Poll after the call, not from the call itself. With a
    // delay of 2 the frames fall at 0, 0.5, 1, 1.5 and 2 after `start`, and the fifth one reports.
    const double start = now + 0.5;
    std::optional<double> got_at;
    for (int i = 0; i < 20 && events.empty(); ++i) {
      Frame();
      if (!events.empty()) got_at = now - start;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], c.ok ? "connected" : "connect failed");
    // An exact comparison works because the clock moves in halves, which a double holds without
    // rounding.
    EXPECT_DOUBLE_EQ(*got_at, c.at);
    EXPECT_EQ(net.IsGameServerConnected(), c.ok);
    EXPECT_FALSE(net.IsGameServerInAsyncConnect());
    // Two more seconds: for the answer due at 4 s after a timeout at 3 s, this runs past the late
    // answer, which must stay unreported.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(events.size(), 1u) << "a failed attempt never reports a disconnect";
  }
}

TEST_F(MemoryNet, RetriesFromTheFailureReportGetOneResultPerFrame) {
  peer->refuse = true;
  int failures = 0;
  net.SetListener({[&](bool ok) {
                     EXPECT_FALSE(ok);
                     // Starts the next attempt from inside the failure report. Failures 1 to 4
                     // retry and the fifth does not, which makes five attempts in all.
                     if (++failures < 5) net.AsyncConnectGameServer(3);
                   },
                   [&](std::optional<DisconnectReason>, const std::string&) { ADD_FAILURE(); }});
  net.AsyncConnectGameServer(5);
  // The peer refuses at once, yet a retry begun during a Poll gets its result in the next one, so
  // a listener that keeps retrying cannot hold a single frame forever.
  for (int frame = 1; frame <= 5; ++frame) {
    Frame();
    EXPECT_EQ(failures, frame);
  }
  Frame();
  EXPECT_EQ(failures, 5);
  EXPECT_EQ(peer->attempts(), 5);
}

TEST_F(MemoryNet, ConnectWithoutAddressFailsOnTheNextFrame) {
  net.SetGameServerInfo("", 0);
  net.AsyncConnectGameServer(5);
  EXPECT_TRUE(events.empty());
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{"connect failed"});
  // The peer was not contacted, though the failure is still reported from the next Poll like any
  // other.
  EXPECT_EQ(peer->attempts(), 0);
}

TEST_F(MemoryNet, BadFramesCloseOnceOrAreDroppedAsTheyDeserve) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> events;  // after the notice sent ahead of the bad bytes
    const char* error;
    // A bad length ends the connection, because the start of the next frame can no longer be told.
    // A message that is merely unknown, unparsable or of the wrong direction is skipped by its
    // length and the connection goes on.
    bool stays;
  };
  // The id is a literal of its own: a hex escape takes in all hex digits after it, so "\x92abc"
  // would not be 0x92 followed by abc. Length 5 is two id bytes and three body bytes.
  const std::string unknown = Header(5) + std::string("\x10\x92", 2) + "abc";  // id 4242
  const std::string garbage = Header(5) + std::string("\x0b\xba", 2) + "\xff\xff\xff";
  const std::string client_id = Header(2) + std::string("\x13\xed", 2);  // CSSetPKMode, 5101
  const Case cases[] = {
      {"length 0", Header(0), {"disconnected DISCONNECT_REASON_NET_DISPOSE frame length 0"}, "frame length 0", false},
      {"length 1",
       Header(1) + "x",
       {"disconnected DISCONNECT_REASON_NET_DISPOSE frame length 1"},
       "frame length 1",
       false},
      {"length over 1 MiB",
       Header((1u << 20) + 1),
       {"disconnected DISCONNECT_REASON_NET_DISPOSE frame length 1048577"},
       "frame length 1048577",
       false},
      {"unknown id", unknown, {}, "unknown message id 4242", true},
      {"garbage body", garbage, {}, "SCRoleListAck(3002) body of 3 bytes does not parse", true},
      {"client message id", client_id, {}, "CSSetPKMode(5101) is a client message", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connect();
    engine::logging::Capture cap;
    // The bad bytes sit between two good notices in one read. Notice 2 must arrive in each case,
    // and notice 3 only where the connection stays.
    ASSERT_TRUE(peer->Push(Notice(2)));
    ASSERT_TRUE(peer->PushBytes(c.bytes));
    peer->Push(Notice(3));
    Frame();
    Frame();
    std::vector<std::string> want{"notice 2"};
    want.insert(want.end(), c.events.begin(), c.events.end());
    if (c.stays) want.push_back("notice 3");
    EXPECT_EQ(events, want);
    EXPECT_EQ(cap.ErrorsContaining(c.error), 1u);
    EXPECT_EQ(net.IsGameServerConnected(), c.stays);
    net.CloseSilently();
  }
}

TEST_F(MemoryNet, HandlerReceivesDecodedFieldsOfFramesSplitAcrossFrames) {
  Connect();
  std::vector<std::string> roles;
  std::int64_t account = 0;
  net.RegisterMsgOperate(3002, [&](const google::protobuf::Message& m) {
    const auto& ack = static_cast<const SCRoleListAck&>(m);
    account = ack.account_id();
    for (const auto& r : ack.role_list()) roles.push_back(std::to_string(r.role_id()) + " " + r.role_name());
  });
  SCRoleListAck ack;
  ack.set_role_count(2);
  // Larger than 32 bits can hold, so a narrowed id would show.
  ack.set_account_id(9000000001);
  auto* a = ack.add_role_list();
  a->set_role_id(11);
  a->set_role_name("s1.abc");
  auto* b = ack.add_role_list();
  b->set_role_id(12);
  b->set_role_name(std::string("s1.\xff", 4));  // relayed bytes need not be UTF-8
  const std::string frame = net::EncodeFrame(3002, ack.SerializeAsString());
  // One byte per frame, at 0.01 s each so that the whole message stays far below the 15 s allowed
  // for an incomplete frame. A dispatch before the last byte, or a second one, would change
  // `roles`.
  for (char byte : frame) {
    peer->PushBytes(std::string(1, byte));
    Frame(0.01);
  }
  EXPECT_EQ(account, 9000000001);
  EXPECT_EQ(roles, (std::vector<std::string>{"11 s1.abc", std::string("12 s1.\xff", 7)}));
}

TEST_F(MemoryNet, PkModeTellsAnAbsentModeFromZero) {
  Connect();
  std::vector<std::string> seen;
  net.RegisterMsgOperate(5001, [&](const google::protobuf::Message& m) {
    const auto& change = static_cast<const SCPKModeChange&>(m);
    seen.push_back(change.has_mode() ? std::to_string(change.mode()) : "absent");
  });
  // The same object is changed and pushed three times before one frame; a field that was not set
  // must stay apart from one set to 0.
  SCPKModeChange msg;
  peer->Push(msg);
  msg.set_mode(0);
  peer->Push(msg);
  msg.set_mode(3);
  peer->Push(msg);
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"absent", "0", "3"}));
}

// Handlers that register more handlers (of their own id and of ids never seen, which moves
// the table they sit in) or clear every handler while they run: the ones added to the id
// being dispatched run in the same dispatch, a clear ends it, and the running one survives.
TEST_F(MemoryNet, HandlersMayRegisterAndClearWhileTheyRun) {
  Connect();
  std::vector<std::string> seen;
  int added = 0;
  net.RegisterMsgOperate(5001, [&](const google::protobuf::Message& m) {
    const int mode = static_cast<const SCPKModeChange&>(m).mode();
    seen.push_back("first " + std::to_string(mode));
    if (mode == 1) {
      for (int id : {101, 102, 3001, 3002, 3003, 3004, 3006, 3007, 3008, 5002})
        net.RegisterMsgOperate(id, [](const auto&) {});
      // The number is fixed when the handler is registered, so each added handler would log under
      // its own name.
      net.RegisterMsgOperate(5001, [&seen, n = ++added](const google::protobuf::Message& msg) {
        seen.push_back("added" + std::to_string(n) + " " +
                       std::to_string(static_cast<const SCPKModeChange&>(msg).mode()));
      });
    }
    if (mode == 2) {
      // Removes the handler that is running. The next line still uses its capture and its message,
      // so both have to outlive the clear.
      net.ClearMsgOperates();
      seen.push_back("still here " + std::to_string(static_cast<const SCPKModeChange&>(m).mode()));
    }
  });
  SCPKModeChange msg;
  // Mode 1 runs "first", which registers "added1" into the same dispatch. Mode 3 runs both. Mode 2
  // runs "first", whose clear keeps "added1" from running, and the last 3 finds no handler.
  for (int mode : {1, 3, 2, 3}) {
    msg.set_mode(mode);
    peer->Push(msg);
  }
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "added1 1", "first 3", "added1 3", "first 2", "still here 2"}));
  EXPECT_EQ(events, std::vector<std::string>{});
}

// Bodies of every size reach the handler whole, however many arrive in one read.
TEST_F(MemoryNet, BodiesOfManySizesInOneReadArriveWhole) {
  Connect();
  std::vector<std::string> names;
  net.RegisterMsgOperate(3002, [&](const google::protobuf::Message& m) {
    names.push_back(static_cast<const SCRoleListAck&>(m).role_list(0).role_name());
  });
  std::string bytes;
  std::vector<std::string> sent;
  for (std::size_t size : {0u, 1u, 15u, 16u, 300u, 70000u}) {
    SCRoleListAck ack;
    // The letter depends on the size, 'b' for 1 and 'q' for 16, so bodies that were swapped or
    // overlapped would not compare equal.
    ack.add_role_list()->set_role_name(std::string(size, static_cast<char>('a' + size % 26)));
    sent.push_back(ack.role_list(0).role_name());
    bytes += net::EncodeFrame(3002, ack.SerializeAsString());
  }
  peer->PushBytes(bytes);
  Frame();
  EXPECT_EQ(names, sent);
}

TEST_F(MemoryNet, EveryConnectionReportsItsEndExactlyOnce) {
  struct Case {
    const char* name;
    std::function<void(net::GameNet&, net::MemoryPeer&)> end;
    const char* event;
  };
  const Case cases[] = {
      {"peer drop", [](net::GameNet&, net::MemoryPeer& p) { p.Drop(); }, "disconnected plain drop"},
      {"client, silent login",
       [](net::GameNet& n, net::MemoryPeer&) {
         n.DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
       },
       "disconnected DISCONNECT_REASON_SILENT_LOGIN"},
      {"client, with detail",
       [](net::GameNet& n, net::MemoryPeer&) {
         n.DisconnectGameServer(GameNet::DISCONNECT_REASON_SERVER_UNKNOWN, "5");
       },
       "disconnected DISCONNECT_REASON_SERVER_UNKNOWN 5"},
      {"client, no reason", [](net::GameNet& n, net::MemoryPeer&) { n.DisconnectGameServer(std::nullopt); },
       "disconnected plain drop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connect();
    c.end(net, *peer);
    EXPECT_TRUE(events.empty()) << "reported from Poll, not inside the call";
    Frame();
    // Further closing changes nothing.
    peer->Drop();
    // A second close with another reason must neither replace the first reason nor add a report.
    net.DisconnectGameServer(GameNet::DISCONNECT_REASON_USER_LIMIT);
    Frame();
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{c.event});
    EXPECT_FALSE(net.IsGameServerConnected());
    EXPECT_EQ(net.GetGameServerNetId(), -1);
  }
}

TEST_F(MemoryNet, SilentServerEndsTheConnectionOnceWithTheTimeoutReason) {
  const std::string notice = net::EncodeFrame(3005, Notice(1).SerializeAsString());
  // Far longer than the 40 bytes that a byte per second can deliver in this test, so the frame
  // stays incomplete throughout.
  const std::string long_frame = net::EncodeFrame(3005, std::string(60, '\0'));
  struct Case {
    const char* name;
    // Runs before every frame with the seconds since the connection came up.
    std::function<void(double t, net::GameNet&, net::MemoryPeer&)> act;
    std::optional<double> ends_at;  // none: still up after 40 s
    const char* event;
    const char* log;
  };
  const Case cases[] = {
      {"unanswered",
       [](double t, net::GameNet& n, net::MemoryPeer&) {
         if (t == 0) n.ExpectAnswer(15);
       },
       15, "no answer in time", "no answer within 15 s"},
      {"answered in time",
       [&](double t, net::GameNet& n, net::MemoryPeer& p) {
         if (t == 0) n.ExpectAnswer(15);
         // Any message counts as the answer, here a notice one second before the deadline.
         if (t == 14) p.PushBytes(notice);
       },
       std::nullopt, nullptr, nullptr},
      {"answered, then asked again",
       [&](double t, net::GameNet& n, net::MemoryPeer& p) {
         // The answer at 10 ends the first wait; the new one runs from 20, so it expires at 20 +
         // 15 = 35.
         if (t == 0 || t == 20) n.ExpectAnswer(15);
         if (t == 10) p.PushBytes(notice);
       },
       35, "no answer in time", "no answer within 15 s"},
      {"a longer wait keeps the earlier deadline",
       [](double t, net::GameNet& n, net::MemoryPeer&) {
         if (t == 0) n.ExpectAnswer(5);
         // This wait would end at 21, but the one pending until 5 is not pushed back by it.
         if (t == 1) n.ExpectAnswer(20);
       },
       5, "no answer in time", "no answer within 5 s"},
      {"header only",
       [&](double t, net::GameNet&, net::MemoryPeer& p) {
         // The bytes are pushed at 0 but read by the frame at 0.5, and the 15 s run from that
         // read, hence 15.5. A wait set by ExpectAnswer runs from the call and ends at 15.
         if (t == 0) p.PushBytes(notice.substr(0, 3));
       },
       15.5, "frame incomplete too long", "a frame stayed incomplete for 15 s (3 bytes)"},
      {"one frame dripped a byte a second",
       [&](double t, net::GameNet&, net::MemoryPeer& p) {
         // The time is counted from the frame's first byte, so bytes that keep trickling in do not
         // extend it.
         if (t == std::floor(t)) p.PushBytes(long_frame.substr(static_cast<std::size_t>(t), 1));
       },
       15.5, "frame incomplete too long", "a frame stayed incomplete for 15 s"},
      {"frames split across reads, each done within a second",
       [&](double t, net::GameNet&, net::MemoryPeer& p) {
         if (t != std::floor(t)) return;
         // Each push completes one notice and starts the next, so a partial frame is buffered all
         // the time. The connection stays up because the limit applies to each frame, not to the
         // time since the buffer was last empty.
         p.PushBytes(t == 0 ? notice.substr(0, 4) : notice.substr(4) + notice.substr(0, 4));
       },
       std::nullopt, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Connect();
    engine::logging::Capture cap;
    const double start = now;
    std::optional<double> ended;
    std::vector<std::string> ends;
    // 80 frames are 40 s. The loop goes on after the end so that a second report would be
    // collected too, while `ended` keeps the time of the first.
    for (int i = 0; i < 80; ++i) {
      c.act(now - start, net, *peer);
      Frame();
      for (const std::string& e : events)
        if (e.rfind("disconnected", 0) == 0) ends.push_back(e);
      events.clear();
      if (!ends.empty() && !ended) ended = now - start;
    }
    if (!c.ends_at) {
      EXPECT_TRUE(ends.empty());
      EXPECT_TRUE(net.IsGameServerConnected());
    } else {
      const std::string want = std::string("disconnected DISCONNECT_REASON_ANSWER_TIMEOUT ") + c.event;
      EXPECT_EQ(ends, std::vector<std::string>{want});
      ASSERT_TRUE(ended.has_value());
      EXPECT_DOUBLE_EQ(*ended, *c.ends_at);
      EXPECT_EQ(cap.Count(c.log), 1u);
      EXPECT_FALSE(net.IsGameServerConnected());
    }
    net.CloseSilently();
  }
}

TEST_F(MemoryNet, AnAnswerWaitBelongsToItsConnection) {
  // Asked without a connection: nothing to wait for.
  net.ExpectAnswer(1);
  Connect();
  // Five seconds, well past the 1 s wait that was asked for before the connection.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(net.IsGameServerConnected());
  // A wait of a closed connection does not end the next one.
  net.ExpectAnswer(3);
  net.DisconnectGameServer(std::nullopt);
  Frame();
  Connect();
  // Ten seconds, past the 3 s wait of the closed connection.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(net.IsGameServerConnected());
}

TEST_F(MemoryNet, ServerNoticeBeforeItsCloseIsDeliveredFirst) {
  Connect();
  peer->Push(Notice(0));
  // The drop is already there when the frame reads, yet the queued message has to come out before
  // the end is reported.
  peer->Drop();
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"notice 0", "disconnected plain drop"}));
}

TEST_F(MemoryNet, HandlerClosingWinsOverTheEndThatFollows) {
  // A second handler of the first notice closes with a reason; what came after it in the same
  // read (a second notice, then the server's close or a bad frame) neither dispatches nor
  // reports a second end.
  net.RegisterMsgOperate(
      3005, [this](const google::protobuf::Message&) { net.DisconnectGameServer(GameNet::DISCONNECT_REASON_BE_DEL); });
  const std::function<void(net::MemoryPeer&)> ends[] = {
      [](net::MemoryPeer&) {},
      [](net::MemoryPeer& p) { p.Drop(); },
      [](net::MemoryPeer& p) { p.PushBytes(Header(0)); },
  };
  for (const auto& end : ends) {
    // The handlers stay registered across connections, so the closing one is added once and acts
    // in all three rounds.
    Connect();
    peer->Push(Notice(0));
    peer->Push(Notice(1));
    end(*peer);
    Frame();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"notice 0", "disconnected DISCONNECT_REASON_BE_DEL"}));
  }
}

// A handler that closes and connects again while its read still holds more (a whole notice and
// the start of another): nothing of the old stream reaches the new connection, whose first
// message arrives whole.
TEST_F(MemoryNet, ReconnectingFromAHandlerStartsTheNextStreamEmpty) {
  Connect();
  bool again = true;
  net.RegisterMsgOperate(3005, [&](const google::protobuf::Message&) {
    // Acts on the first notice only; later ones pass through, so "notice 5" on the new connection
    // does not close it again.
    if (!std::exchange(again, false)) return;
    net.DisconnectGameServer(GameNet::DISCONNECT_REASON_BE_DEL);
    net.AsyncConnectGameServer(5);
  });
  // Sent without its last byte. If this tail were kept, the first byte of notice 5 would complete
  // it and the new stream would be read out of step.
  const std::string rest = net::EncodeFrame(3005, Notice(2).SerializeAsString());
  peer->PushBytes(net::EncodeFrame(3005, Notice(0).SerializeAsString()) +
                  net::EncodeFrame(3005, Notice(1).SerializeAsString()) + rest.substr(0, rest.size() - 1));
  Frame();
  Frame();
  ASSERT_TRUE(net.IsGameServerConnected());
  peer->Push(Notice(5));
  Frame();
  EXPECT_EQ(events,
            (std::vector<std::string>{"notice 0", "disconnected DISCONNECT_REASON_BE_DEL", "connected", "notice 5"}));
}

// A handler registered as taking one message type is kept only for the id that carries it.
TEST_F(MemoryNet, TypedHandlersNeedTheirIdsType) {
  Connect();
  engine::logging::Capture log;
  std::vector<std::string> seen;
  const auto handler = [&seen](std::string name) {
    return [&seen, name](const google::protobuf::Message&) { seen.push_back(name); };
  };
  net.RegisterMsgOperate(5001, handler("pk"), SCPKModeChange::descriptor());
  // Id 5001 carries SCPKModeChange, so this registration is refused and logged. Handlers
  // static_cast their message, and one kept under the wrong type would read a different object.
  net.RegisterMsgOperate(5001, handler("roles"), SCRoleListAck::descriptor());
  EXPECT_EQ(log.ErrorsContaining("SCPKModeChange, not SCRoleListAck"), 1u);
  peer->Push(SCPKModeChange{});
  Frame();
  EXPECT_EQ(seen, std::vector<std::string>{"pk"});
}

TEST_F(MemoryNet, AbandonedAttemptAndSilentCloseReportNothing) {
  // Keeps the attempt pending after one frame, so the disconnect below abandons it. The four
  // frames that follow run past the moment the peer would have answered.
  peer->delay = 1;
  net.AsyncConnectGameServer(5);
  Frame();
  net.DisconnectGameServer(GameNet::DISCONNECT_REASON_SILENT_LOGIN);
  EXPECT_FALSE(net.IsGameServerInAsyncConnect());
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(events.empty());

  peer->delay = 0;
  Connect();
  // Both the message and the drop are waiting unread when the silent close comes, and neither may
  // surface later.
  peer->Push(Notice(1));
  peer->Drop();
  net.CloseSilently();
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(events.empty());

  // The next connection reports as usual.
  net.AsyncConnectGameServer(5);
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{"connected"});
}

TEST_F(MemoryNet, SendingNeedsTheConnectionAndAClientMessage) {
  net::ProtocolPool pool(net);
  engine::logging::Capture cap;
  auto& req = pool.GetProtocol<CSSetPKMode>();
  req.set_mode(2);
  EXPECT_FALSE(pool.EncodeAndSend(req));
  EXPECT_TRUE(cap.Contains("not connected, CSSetPKMode dropped"));

  Connect();
  // Names this connection. A sender that passes it is refused once another connection has taken
  // over, as the end of the test shows.
  const int id = net.GetGameServerNetId();
  EXPECT_TRUE(pool.EncodeAndSend(req, id));
  // Refused for its direction, although the connection is up; the list of sent messages below
  // therefore holds one entry.
  EXPECT_FALSE(pool.EncodeAndSend(SCPKModeChange()));
  EXPECT_EQ(cap.ErrorsContaining("SCPKModeChange is not a client message"), 1u);
  const auto sent = peer->TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, 5101);
  CSSetPKMode got;
  ASSERT_TRUE(got.ParseFromString(sent[0].body));
  EXPECT_EQ(got.mode(), 2);

  // A request made for an earlier connection does not leak into the next one.
  net.DisconnectGameServer(std::nullopt);
  net.AsyncConnectGameServer(5);
  Frame();
  ASSERT_TRUE(net.IsGameServerConnected());
  EXPECT_FALSE(pool.EncodeAndSend(req, id));
  EXPECT_TRUE(peer->TakeSent().empty());
}

TEST_F(MemoryNet, PoolGivesIdsAndClearedReusableInstances) {
  net::ProtocolPool pool(net);
  EXPECT_EQ(ProtocolPool::Instance, &pool);
  EXPECT_EQ(pool.Register<SCLoginFailAck>(), 3001);
  EXPECT_EQ(pool.Register<CSSetPKMode>(), 5101);
  // A type without a message id of its own, like a null descriptor, gets a negative number instead
  // of an id.
  EXPECT_LT(pool.Register<SCRoleListAck::Role>(), 0);
  EXPECT_LT(pool.Register(nullptr), 0);

  auto& first = pool.GetProtocol<CSLoginReq>();
  first.set_account("acc");
  first.set_server_id(3);
  // The pool keeps one instance per type and clears it on each request, so `first` now reads as
  // empty too. Fill and send a message before asking for the same type again.
  auto& again = pool.GetProtocol<CSLoginReq>();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.account(), "");
  EXPECT_EQ(again.server_id(), 0);
}

TEST_F(MemoryNet, TracesMaskSecretsInEveryLine) {
  net::ProtocolPool pool(net);
  engine::logging::Capture cap;
  Connect();
  auto& req = pool.GetProtocol<CSLoginReq>();
  req.set_account("acc");
  req.set_password("clear-password-42");
  req.set_server_id(7);
  ASSERT_TRUE(pool.EncodeAndSend(req));
  peer->Push(Notice(4));
  Frame();
  const engine::logging::Level debug = engine::logging::Level::Debug;
  // The mask replaces the value but keeps the field name, and the rest of the body stays readable.
  EXPECT_EQ(cap.Count("GameNet send CSLoginReq(3101) account: \"acc\" password: *** server_id: 7", &debug), 1u);
  EXPECT_EQ(cap.Count("GameNet recv SCDisconnectServerNotice(3005) reason: 4", &debug), 1u);
  // Counted without a level, so the password may not appear in a line of any level.
  EXPECT_EQ(cap.Count("clear-password-42"), 0u);
}

// Message bodies are written only while trace lines are; at debug a trace keeps its name and id.
TEST_F(MemoryNet, MessageBodiesAreLoggedOnlyAtTrace) {
  using engine::logging::Level;
  const Level before = engine::logging::ConsoleLevel();
  // With the console at Error, whether bodies are written depends on the level of each capture
  // below. The old level is put back at the end, as it is shared by the whole process.
  engine::logging::SetConsoleLevel(Level::Error);
  net::ProtocolPool pool(net);
  Connect();
  const struct {
    Level capture;
    bool body;
  } cases[] = {{Level::Trace, true}, {Level::Debug, false}};
  for (const auto& c : cases) {
    // The first round uses the connection made above; this reconnects only if it was lost.
    if (!net.IsGameServerConnected()) Connect();
    engine::logging::Capture cap(c.capture);
    auto& req = pool.GetProtocol<CSLoginReq>();
    req.set_account("typed-account");
    req.set_server_id(7);
    ASSERT_TRUE(pool.EncodeAndSend(req));
    peer->Push(Notice(4));
    Frame();
    const Level debug = Level::Debug;
    EXPECT_EQ(cap.Count("GameNet send CSLoginReq(3101)", &debug), 1u) << c.body;
    EXPECT_EQ(cap.Count("GameNet recv SCDisconnectServerNotice(3005)", &debug), 1u) << c.body;
    EXPECT_EQ(cap.Count("typed-account"), c.body ? 1u : 0u);
    EXPECT_EQ(cap.Count("reason: 4"), c.body ? 1u : 0u);
    if (!c.body) {
      for (const auto& line : cap.Lines()) {
        if (line.text.rfind("GameNet send CSLoginReq", 0) == 0) {
          // Compares the whole line, because the counts above match part of a text and would also
          // accept a line with something after the id.
          EXPECT_EQ(line.text, "GameNet send CSLoginReq(3101)");
        }
      }
    }
  }
  engine::logging::SetConsoleLevel(before);
}

}  // namespace
