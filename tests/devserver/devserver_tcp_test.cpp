/*
 * Drives a running dev server over TCP with small inline scenarios and pins how rules, connect
 * pushes, delays, closes, framing and logging behave. A test starts a Running server from scenario
 * text, connects clients to its home or cross port, sends protobuf requests and reads the answers
 * in arrival order, so the order of the reads is part of the check. Effects that no answer can
 * show are looked up as JSON lines in the server's log. Where a read ends in value_or, a missing
 * answer becomes an empty message, so the comparison reports it instead of dereferencing an empty
 * optional.
 */
#include <gtest/gtest.h>

#include "devserver_env.h"
#include "login.pb.h"
#include "mainui.pb.h"

namespace devserver_test {
namespace {

CSSetPKMode PkMode(int mode) {
  CSSetPKMode m;
  m.set_mode(mode);
  return m;
}

TEST(DevServerTcp, AnswersWithTheEchoedField) {
  Running server(R"(
rule {
  on: "CSSetPKMode"
  action { send { type: "SCPKModeChange" body: "mode: ${req.mode}" } }
})");
  Client client(server.home());
  // Zero separates an echoed 0 from a field left out, and -7 checks that the sign survives the
  // trip through the text body.
  for (int mode : {3, 0, -7}) {
    client.Send(PkMode(mode));
    const auto answer = client.Next<SCPKModeChange>();
    ASSERT_TRUE(answer) << mode;
    // mode() also returns a value when the field is unset, so without this check an answer lacking
    // the field could pass for the echoed 0.
    ASSERT_TRUE(answer->has_mode()) << mode;
    EXPECT_EQ(answer->mode(), mode);
  }
}

// First matching rule with hits left wins; a spent rule lets the next one answer.
TEST(DevServerTcp, HitLimitsAndFirstMatchOrder) {
  // Rule order is what is tested here: the one-shot rule stands first, the filtered one second,
  // and the catch-all must stay last because it would answer everything placed after it.
  Running server(R"(
rule {
  on: "CSSetPKMode"
  hits: 1
  action { send { type: "SCPKModeChange" body: "mode: 100" } }
}
rule {
  on: "CSSetPKMode"
  where { field: "mode" value: "05" }
  hits: 2
  action { send { type: "SCPKModeChange" body: "mode: 200" } }
}
rule {
  on: "CSSetPKMode"
  hits: 0
  action { send { type: "SCPKModeChange" body: "mode: 300" } }
}
rule {
  on: "CSSetPKMode"
  action { send { type: "SCPKModeChange" body: "mode: ${req.mode}" } }
})");
  struct Case {
    int sent;
    int answer;
  };
  // Traced: the first 5 spends the one-shot rule (100). The next 5 matches "05", since integer
  // fields compare as numbers (200). 7 fails that filter, passes the hits: 0 rule, which never
  // answers, and is echoed. The fourth request takes the filtered rule's second and last hit, so
  // the fifth falls through to the echo.
  const Case cases[] = {{5, 100}, {5, 200}, {7, 7}, {5, 200}, {5, 5}, {1, 1}};
  Client client(server.home());
  for (const Case& c : cases) {
    client.Send(PkMode(c.sent));
    const auto answer = client.Next<SCPKModeChange>();
    ASSERT_TRUE(answer) << c.sent;
    EXPECT_EQ(answer->mode(), c.answer) << "sent " << c.sent;
  }
}

// Hits count over every connection, not per connection; string fields compare as text.
TEST(DevServerTcp, StringEqualityAndHitsAcrossConnections) {
  Running server(R"(
rule {
  on: "CSLoginReq"
  where { field: "account" value: "banned" }
  action { send { type: "SCLoginFailAck" body: "error_code: 17" } }
}
rule {
  on: "CSLoginReq"
  hits: 1
  action { send { type: "SCLoginFailAck" body: "error_code: 4" } }
}
rule {
  on: "CSLoginReq"
  action { send { type: "SCRoleListAck" body: "account_id: 9" } }
})");
  CSLoginReq banned;
  banned.set_account("banned");
  // Shares its first six letters with the filter value, so a prefix comparison would wrongly
  // answer 17.
  CSLoginReq other;
  other.set_account("banned2");
  {
    Client first(server.home());
    first.Send(banned);
    EXPECT_EQ(first.Next<SCLoginFailAck>().value_or(SCLoginFailAck{}).error_code(), 17);
    // The banned login before this was taken by the first rule and cost the one-shot rule nothing,
    // so its single hit is still there to answer 4.
    first.Send(other);
    EXPECT_EQ(first.Next<SCLoginFailAck>().value_or(SCLoginFailAck{}).error_code(), 4);
  }
  // This connection is new and on the other listener, yet the one-shot rule stays spent and the
  // third rule answers.
  Client second(server.cross());
  second.Send(other);
  EXPECT_EQ(second.Next<SCRoleListAck>().value_or(SCRoleListAck{}).account_id(), 9);
}

// A rule scoped to the account of the connection's last login answers only there: two features'
// rules on the same message never answer each other's accounts, and nothing answers before a login.
TEST(DevServerTcp, RulesScopedToTheLastLoginsAccount) {
  // The last.CSLoginReq prefix reads a field of the connection's latest login instead of the
  // current request. Several where blocks in one rule must all hold.
  Running server(R"(
rule {
  on: "CSSetPKMode"
  where { field: "last.CSLoginReq.account" value: "alpha" }
  action { send { type: "SCPKModeChange" body: "mode: 1" } }
}
rule {
  on: "CSSetPKMode"
  where { field: "last.CSLoginReq.account" value: "beta" }
  where { field: "mode" value: "2" }
  action { send { type: "SCPKModeChange" body: "mode: 2" } }
}
rule {
  on: "CSSetPKMode"
  action { send { type: "SCPKModeChange" body: "mode: 9" } }
})");
  const auto login = [](const char* account) {
    CSLoginReq m;
    m.set_account(account);
    return m;
  };
  Client alpha(server.home());
  Client beta(server.home());
  Client nobody(server.home());
  // No rule is set on the login message, so these two produce no frame and the first thing each
  // client reads is its mode answer.
  alpha.Send(login("alpha"));
  beta.Send(login("beta"));
  // The same mode 2 gets 1, 2 or 9 depending only on the login behind it. Beta's 3 meets the
  // account filter but not the mode filter, so it falls to the unscoped rule, as does the client
  // that never logged in.
  const struct {
    Client* client;
    int sent, answer;
  } cases[] = {{&alpha, 2, 1}, {&beta, 2, 2}, {&beta, 3, 9}, {&nobody, 2, 9}};
  for (const auto& c : cases) {
    c.client->Send(PkMode(c.sent));
    EXPECT_EQ(c.client->Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), c.answer) << c.sent;
  }
  // A later login on the same connection moves it to the new account.
  alpha.Send(login("beta"));
  // Alpha's rule stands first and has no mode filter, so an answer of 2 shows that the earlier
  // account no longer matches.
  alpha.Send(PkMode(2));
  EXPECT_EQ(alpha.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 2);
}

TEST(DevServerTcp, PushesOnConnectOnlyOnItsListener) {
  Running server(R"(
on_connect {
  listener: "home"
  action { send { type: "SCFcmInfo" body: "zuanshi_month: 1" } }
  action { send { type: "SCOpenOnHookGuide" body: "on_hook_type: 2" } }
}
rule {
  on: "CSSetPKMode"
  action { send { type: "SCPKModeChange" body: "mode: ${req.mode}" } }
})");
  // The client sends nothing here. Both pushes come from the connect block, in the order of its
  // actions.
  Client home(server.home());
  EXPECT_EQ(home.Next<SCFcmInfo>().value_or(SCFcmInfo{}).zuanshi_month(), 1);
  EXPECT_EQ(home.Next<SCOpenOnHookGuide>().value_or(SCOpenOnHookGuide{}).on_hook_type(), 2);

  // The cross listener pushes nothing: the first frame is the answer.
  Client cross(server.cross());
  cross.Send(PkMode(4));
  EXPECT_EQ(cross.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 4);
}

TEST(DevServerTcp, RuleOnOneListenerOnly) {
  // The rule for the cross listener has to come first: the second one names no listener, matches
  // on both, and would otherwise take the cross request as well.
  Running server(R"(
rule {
  on: "CSSetPKMode"
  listener: "cross"
  action { send { type: "SCPKModeChange" body: "mode: 9" } }
}
rule {
  on: "CSSetPKMode"
  action { send { type: "SCPKModeChange" body: "mode: 1" } }
})");
  Client home(server.home());
  Client cross(server.cross());
  home.Send(PkMode(0));
  cross.Send(PkMode(0));
  EXPECT_EQ(home.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 1);
  EXPECT_EQ(cross.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 9);
}

// What was sent before the close still arrives; the actions after it do not run.
TEST(DevServerTcp, CloseActionAfterTheAnswer) {
  Running server(R"(
rule {
  on: "CSDelRoleReq"
  action { send { type: "SCDelRoleAck" body: "role_id: ${req.role_id} result: 1" } }
  action { close: true }
  action { send { type: "SCDelRoleAck" body: "role_id: 1" } }
})");
  Client client(server.home());
  CSDelRoleReq del;
  // Needs more than 32 bits, so an id narrowed anywhere between request, placeholder and answer
  // would come back changed.
  del.set_role_id(1234567890123);
  client.Send(del);
  const auto ack = client.Next<SCDelRoleAck>();
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->role_id(), 1234567890123);
  EXPECT_TRUE(client.WaitClosed());
  // The client only sees that the connection ended. The log line tells that the server was the
  // side that closed it.
  EXPECT_FALSE(server.log()
                   .WaitFor([](const json& j) { return IsLine(j, "event", "close") && IsLine(j, "by", "server"); })
                   .is_null());
}

// A delay holds only its own connection's actions, in order; other clients are served.
TEST(DevServerTcp, DelayHoldsOnlyItsConnection) {
  Running server(R"(
rule {
  on: "CSSetPKMode"
  where { field: "mode" value: "1" }
  action { delay: 1 }
  action { send { type: "SCPKModeChange" body: "mode: 1" } }
}
rule {
  on: "CSSetPKMode"
  action { send { type: "SCPKModeChange" body: "mode: ${req.mode}" } }
})");
  Client slow(server.home());
  Client fast(server.home());
  // Taken before the first send, so the lower bound below covers the whole delay of one second.
  const auto sent = std::chrono::steady_clock::now();
  slow.Send(PkMode(1));
  slow.Send(PkMode(2));  // queued behind the delay
  fast.Send(PkMode(3));
  EXPECT_EQ(fast.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 3);
  // The fast client's request was sent last, so an answer within the second shows that the slow
  // client's delay does not block the server.
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s);
  EXPECT_EQ(slow.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - sent, 1s);
  // Mode 2 matches the rule without a delay, yet its answer must not overtake the delayed 1 on the
  // same connection.
  EXPECT_EQ(slow.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 2);
}

// An apart rule's delay holds only its own actions: later answers on the connection pass it,
// and its own actions still come in their order after the delay.
TEST(DevServerTcp, AnApartRuleHoldsBackNoOtherAnswer) {
  // The same delay as in the test above, but marked apart, which turns the order around: 2 comes
  // first, then 1 and 11.
  Running server(R"(
rule {
  on: "CSSetPKMode"
  where { field: "mode" value: "1" }
  apart: true
  action { delay: 1 }
  action { send { type: "SCPKModeChange" body: "mode: 1" } }
  action { send { type: "SCPKModeChange" body: "mode: 11" } }
}
rule {
  on: "CSSetPKMode"
  action { send { type: "SCPKModeChange" body: "mode: ${req.mode}" } }
})");
  Client client(server.home());
  const auto sent = std::chrono::steady_clock::now();
  client.Send(PkMode(1));
  client.Send(PkMode(2));
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 2);
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s);
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - sent, 1s);
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 11);
  // The track is gone once it ran: a second apart answer runs as the first did.
  client.Send(PkMode(1));
  // Sent behind a second delayed request, so the expected order is 3, 1, 11.
  client.Send(PkMode(3));
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 3);
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 1);
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 11);
}

TEST(DevServerTcp, PortsTimeAndQuotedStringsInBodies) {
  // The last argument of Running overrides the time. The body is protobuf text, so the account
  // placeholder sits inside quotes that belong to the body.
  Running server(R"(
now: 1700000000
rule {
  on: "CSLoginReq"
  action { send { type: "SCCrossServerInfo"
                  body: "server_index: ${NOW} server_addr: \"${req.account}\" server_port: ${CROSS_PORT}" } }
})",
                 {}, std::int64_t{1234});
  Client client(server.home());
  CSLoginReq login;
  // The quote, backslash and newline would end or break the quoted string if they were pasted in
  // unescaped. The last character checks that multi-byte UTF-8 passes unchanged.
  login.set_account("a\"b\\c'\n中");
  client.Send(login);
  const auto info = client.Next<SCCrossServerInfo>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->server_index(), 1234);  // --now wins over the scenario's time
  EXPECT_EQ(info->server_addr(), login.account());
  EXPECT_EQ(info->server_port(), server.cross());
}

TEST(DevServerTcp, ScenarioTimeWithoutOverride) {
  // No override is given, so NOW takes the scenario's own value. It is filled in for connect
  // pushes too, where there is no request to read from.
  Running server(R"(
now: 1700000000
on_connect { listener: "home" action { send { type: "SCFcmInfo" body: "zuanshi_month: ${NOW}" } } }
)");
  Client client(server.home());
  EXPECT_EQ(client.Next<SCFcmInfo>().value_or(SCFcmInfo{}).zuanshi_month(), 1700000000);
}

// Bytes a client may not send close its connection; the server keeps serving others.
TEST(DevServerTcp, BadClientBytesCloseTheConnection) {
  Running server(R"(
rule {
  on: "CSSetPKMode"
  action { send { type: "SCPKModeChange" body: "mode: ${req.mode}" } }
})");
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // The length prefix is four bytes, high byte first: the first entry announces 1, the second
  // 0x00200001, about 2 MiB. Both contain NUL bytes, so their sizes are passed explicitly. In the
  // last entry, 0x08 is the tag of a varint field whose value never follows.
  const Case cases[] = {
      {"length below 2", std::string("\0\0\0\1\0", 5), "frame length 1"},
      {"length above 1 MiB", std::string("\0\x20\0\1\0\0", 6), "frame length"},
      {"unknown id", net::EncodeFrame(65000, ""), "unknown message id 65000"},
      {"server message", net::EncodeFrame(5001, ""), "SCPKModeChange is not a client message"},
      {"body not parsing", net::EncodeFrame(5101, "\x08"), "does not parse"},
  };
  for (const Case& c : cases) {
    // A fresh client for each case, because the previous connection has been closed.
    Client bad(server.home());
    bad.SendRaw(c.bytes);
    EXPECT_TRUE(bad.WaitClosed()) << c.what;
    const std::string reason = c.reason;
    EXPECT_FALSE(server.log()
                     .WaitFor([&reason](const json& j) {
                       // The event check must come first: operator[] on a const json with an
                       // absent key is undefined behaviour, and other log lines need not carry a
                       // reason.
                       return IsLine(j, "event", "error") &&
                              j["reason"].get<std::string>().find(reason) != std::string::npos;
                     })
                     .is_null())
        << c.what;
  }
  Client good(server.home());
  good.Send(PkMode(6));
  EXPECT_EQ(good.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 6);
}

// Frames cut at any byte are reassembled; several in one write are all answered.
TEST(DevServerTcp, FramesSplitAndJoined) {
  Running server(R"(
rule {
  on: "CSSetPKMode"
  action { send { type: "SCPKModeChange" body: "mode: ${req.mode}" } }
})");
  Client client(server.home());
  std::string both =
      net::EncodeFrame(5101, PkMode(11).SerializeAsString()) + net::EncodeFrame(5101, PkMode(12).SerializeAsString());
  // One byte per call puts a cut inside the length, the id and the body. TCP may still merge the
  // pieces, so the server must find the frame borders from the lengths alone.
  for (char byte : both) {
    client.SendRaw(std::string(1, byte));
  }
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 11);
  EXPECT_EQ(client.Next<SCPKModeChange>().value_or(SCPKModeChange{}).mode(), 12);
}

TEST(DevServerTcp, LogNamesMessagesAndMasksSecrets) {
  Running server(R"(
rule {
  on: "CSLoginReq"
  action { send { type: "SCLoginFailAck" body: "error_code: 1" } }
}
rule {
  on: "CSCreateAccountReq"
  action { send { type: "SCLoginFailAck" body: "error_code: 2" } }
})");
  Client client(server.home());
  CSLoginReq login;
  login.set_account("tester");
  login.set_password("hunter2-secret");
  client.Send(login);
  ASSERT_TRUE(client.Next<SCLoginFailAck>());
  CSCreateAccountReq create;
  create.set_account("tester");
  create.set_password("other-secret");
  client.Send(create);
  ASSERT_TRUE(client.Next<SCLoginFailAck>());

  const json in =
      server.log().WaitFor([](const json& j) { return IsLine(j, "dir", "in") && IsLine(j, "msg", "CSLoginReq"); });
  ASSERT_FALSE(in.is_null());
  EXPECT_EQ(in["listener"], "home");
  EXPECT_EQ(in["fields"], "account: \"tester\" password: ***");
  EXPECT_EQ(in["rule_line"], 2);
  const json out =
      server.log().WaitFor([](const json& j) { return IsLine(j, "dir", "out") && IsLine(j, "msg", "SCLoginFailAck"); });
  EXPECT_EQ(out["fields"], "error_code: 1");
  // Waits until the second request is logged. Otherwise the scan below could run before the line
  // that might hold its password.
  ASSERT_FALSE(server.log().WaitFor([](const json& j) { return IsLine(j, "msg", "CSCreateAccountReq"); }).is_null());
  // Both passwords contain "secret", and the raw lines are searched, so a leak in any field of any
  // line is found.
  for (const std::string& line : server.log().Raw()) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace devserver_test
