/*
 * Runs the client's network layer over real TCP sockets on the loopback interface, against a small
 * peer in the same process. Both sides are polled from the test's thread: PollUntil turns to the
 * client, then to the peer, until a condition holds. The listener's callbacks append to connects
 * and drops, which the tests compare. The peer advances only when polled, so a test that waits on
 * it must pass it to PollUntil.
 */
#include <gtest/gtest.h>

#include <array>
#include <asio.hpp>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/log.h"
#include "login.pb.h"
#include "net/game_net.h"
#include "net/protocol_pool.h"
#include "net/tcp_transport.h"

namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// A game server stand-in on 127.0.0.1, advanced only by Poll from the test loop.
class LoopbackPeer {
 public:
  // Port 0 lets the system pick a free port, which port() then reports. One connection is
  // accepted, and its handler starts the reading.
  LoopbackPeer() : acceptor_(io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
    acceptor_.async_accept(socket_, [this](const asio::error_code& ec) {
      if (!ec) {
        accepted_ = true;
        Read();
      }
    });
  }

  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
  bool accepted() const { return accepted_; }
  net::FrameDecoder& received() { return received_; }

  void Poll() {
    // An io_context that has run out of work stays stopped, and poll would run no handler until
    // restart is called.
    if (io_.stopped()) io_.restart();
    io_.poll();
  }
  // Loopback takes a small write at once.
  void Write(const std::string& bytes) { asio::write(socket_, asio::buffer(bytes)); }
  void Close() { socket_.close(); }

 private:
  void Read() {
    // Keeps one read pending at a time: each completion feeds its bytes to the decoder and starts
    // the next read, and an error ends the chain.
    socket_.async_read_some(asio::buffer(buf_), [this](const asio::error_code& ec, std::size_t n) {
      received_.Feed(std::string_view(buf_.data(), n));
      if (!ec) Read();
    });
  }

  // Declared before the acceptor and the socket, which are built on it and must be destroyed
  // first.
  asio::io_context io_;
  tcp::acceptor acceptor_;
  tcp::socket socket_{io_};
  bool accepted_ = false;
  std::array<char, 4096> buf_{};
  net::FrameDecoder received_;
};

class TcpNet : public ::testing::Test {
 protected:
  TcpNet() {
    net.SetListener({[this](bool ok) { connects.push_back(ok); },
                     [this](std::optional<net::DisconnectReason> r, const std::string&) { drops.push_back(r); }});
  }

  double Now() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

  // Polls GameNet (and the peer) until `done` or a few seconds of real time.
  bool PollUntil(const std::function<bool()>& done, LoopbackPeer* peer = nullptr) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
      net.Poll(Now());
      if (peer) peer->Poll();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  void ConnectTo(LoopbackPeer& peer, const char* host = "127.0.0.1") {
    net.SetGameServerInfo(host, peer.port());
    net.AsyncConnectGameServer(3);
    // The client may see its connection succeed before the peer's accept handler has run, so both
    // are awaited; only then does the peer read.
    ASSERT_TRUE(PollUntil([&] { return !connects.empty() && peer.accepted(); }, &peer));
    ASSERT_EQ(connects, std::vector<bool>{true});
  }

  const Clock::time_point start = Clock::now();
  net::GameNet net{std::make_unique<net::TcpTransport>()};
  std::vector<bool> connects;
  std::vector<std::optional<net::DisconnectReason>> drops;
};

TEST_F(TcpNet, MessagesRoundTripOverLoopback) {
  LoopbackPeer peer;
  ConnectTo(peer);
  net::ProtocolPool pool(net);

  auto& req = pool.GetProtocol<CSLoginReq>();
  req.set_account("acc");
  req.set_password("0123456789abcdef");
  req.set_server_span_id(12);
  req.set_server_id(12);
  ASSERT_TRUE(pool.EncodeAndSend(req));
  net::Frame got;
  ASSERT_TRUE(PollUntil([&] { return peer.received().Next(got) == net::FrameDecoder::Result::kFrame; }, &peer));
  EXPECT_EQ(got.id, 3101);
  CSLoginReq at_server;
  ASSERT_TRUE(at_server.ParseFromString(got.body));
  EXPECT_EQ(at_server.account(), "acc");
  EXPECT_EQ(at_server.password(), "0123456789abcdef");
  EXPECT_EQ(at_server.server_span_id(), 12);

  // Large enough to arrive in many reads.
  SCRoleListAck ack;
  ack.set_account_id(77);
  for (int i = 0; i < 5000; ++i) {
    // The names alone come to 63,890 bytes: 5000 times the nine characters of the prefix, plus
    // 18,890 digits.
    auto* r = ack.add_role_list();
    r->set_role_id(i);
    r->set_role_name("s12.role-" + std::to_string(i));
  }
  ack.set_role_count(ack.role_list_size());
  std::optional<SCRoleListAck> handled;
  // Set before the peer writes, so the handler is in place when the frame comes. The copy lets the
  // test read the message after the handler has returned.
  net.RegisterMsgOperate(pool.Register<SCRoleListAck>(),
                         [&](const google::protobuf::Message& m) { handled = static_cast<const SCRoleListAck&>(m); });
  peer.Write(net::EncodeFrame(3002, ack.SerializeAsString()));
  ASSERT_TRUE(PollUntil([&] { return handled.has_value(); }, &peer));
  EXPECT_EQ(handled->account_id(), 77);
  ASSERT_EQ(handled->role_list_size(), 5000);
  EXPECT_EQ(handled->role_list(4999).role_name(), "s12.role-4999");
  EXPECT_TRUE(drops.empty());
}

TEST_F(TcpNet, HostNameIsResolvedThenConnected) {
  LoopbackPeer peer;
  // The peer listens on IPv4 only, while localhost may resolve to an IPv6 address too. ConnectTo
  // wants exactly one true, so a refused address must not be reported as a failed attempt.
  ConnectTo(peer, "localhost");
  EXPECT_TRUE(net.IsGameServerConnected());
}

TEST_F(TcpNet, PeerClosingMidFrameIsOnePlainDrop) {
  LoopbackPeer peer;
  ConnectTo(peer);
  int handled = 0;
  net.RegisterMsgOperate(3005, [&](const google::protobuf::Message&) { ++handled; });
  const std::string frame = net::EncodeFrame(3005, std::string("\x08\x05", 2));
  // One whole frame and the first seven bytes of another: the whole one must still reach its
  // handler, the cut one must not.
  peer.Write(frame + frame.substr(0, 7));
  peer.Close();
  ASSERT_TRUE(PollUntil([&] { return !drops.empty(); }, &peer));
  for (int i = 0; i < 20; ++i) net.Poll(Now());
  EXPECT_EQ(handled, 1);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0], std::nullopt);
  EXPECT_FALSE(net.IsGameServerConnected());
}

TEST_F(TcpNet, ClosedPortGivesOneFailurePerAttemptAndNoDisconnect) {
  std::uint16_t port = 0;
  {
    // The probe gets a free port and gives it up at the end of this block, leaving a number on
    // which nobody is expected to listen.
    asio::io_context io;
    tcp::acceptor probe(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    port = probe.local_endpoint().port();
  }
  net.SetGameServerInfo("127.0.0.1", port);
  for (int attempt = 1; attempt <= 5; ++attempt) {
    net.AsyncConnectGameServer(3);
    // On attempt 3, two results are in when the call returns; the third comes only from polling.
    EXPECT_EQ(connects.size(), static_cast<std::size_t>(attempt - 1)) << "not inside the call";
    ASSERT_TRUE(PollUntil([&] { return connects.size() == static_cast<std::size_t>(attempt); }));
  }
  EXPECT_EQ(connects, std::vector<bool>(5, false));
  for (int i = 0; i < 20; ++i) net.Poll(Now());
  EXPECT_TRUE(drops.empty());
}

}  // namespace
