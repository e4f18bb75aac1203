/*
 * Runs a TCP connection as a chain of Asio callbacks that advance only while Poll runs the
 * io_context. Connect resolves the host if needed, then connects, and an open socket keeps one
 * read pending at a time. Callbacks leave received bytes in inbound and events in pending, and
 * Poll hands both over and empties them. Each callback carries the generation it was started
 * under, so closing or reconnecting turns the older ones into no-ops.
 */
#include "net/tcp_transport.h"

#include <array>
#include <asio.hpp>
#include <vector>

namespace net {

using asio::ip::tcp;

struct TcpTransport::Impl {
  enum class State { kIdle, kConnecting, kOpen };

  // Declared before the resolver and the socket, which are built on it and must be destroyed
  // before it.
  asio::io_context io;
  tcp::resolver resolver{io};
  tcp::socket socket{io};
  State state = State::kIdle;
  // Handlers of an earlier attempt still run once after a close; they compare and return.
  unsigned generation = 0;
  std::array<char, 16 * 1024> read_buf{};
  std::string inbound;
  std::string outbox;
  bool write_active = false;
  TransportPoll pending;

  void Shut() {
    // Cancelled operations still complete through a later io.poll; with the number moved on, they
    // cannot touch the next attempt's state.
    ++generation;
    asio::error_code ignored;
    resolver.cancel();
    socket.close(ignored);
    state = State::kIdle;
    outbox.clear();
    write_active = false;
  }

  void Reset() {
    Shut();
    inbound.clear();
    pending = {};
  }

  // Bytes read before the failure and the events of this poll stay for Poll to hand over.
  void Fail(const std::string& what, const asio::error_code& ec) {
    // Shut sets the state to idle, so the old one is saved first: it decides between a failed
    // connect and a closed connection.
    const State was = state;
    Shut();
    pending.error = what + ": " + ec.message();
    if (was == State::kConnecting) pending.connect_failed = true;
    if (was == State::kOpen) pending.closed = true;
  }

  template <class Endpoints>
  void StartConnect(const Endpoints& endpoints) {
    const unsigned gen = generation;
    asio::async_connect(socket, endpoints, [this, gen](const asio::error_code& ec, const tcp::endpoint&) {
      if (gen != generation) return;
      if (ec) return Fail("connect", ec);
      asio::error_code ignored;
      // Turns off Nagle's algorithm so that small frames are not held back to be merged. A failure
      // here does not end the connection.
      socket.set_option(tcp::no_delay(true), ignored);
      state = State::kOpen;
      pending.connected = true;
      StartRead();
    });
  }

  void StartRead() {
    const unsigned gen = generation;
    socket.async_read_some(asio::buffer(read_buf), [this, gen](const asio::error_code& ec, std::size_t n) {
      if (gen != generation) return;
      inbound.append(read_buf.data(), n);
      if (ec) return Fail("read", ec);
      StartRead();
    });
  }

  void StartWrite() {
    // Asio needs the buffer to live until the write completes. The callback shares ownership of
    // it, so it outlasts even a Shut that clears outbox.
    auto data = std::make_shared<std::string>(std::move(outbox));
    outbox.clear();
    write_active = true;
    const unsigned gen = generation;
    asio::async_write(socket, asio::buffer(*data), [this, gen, data](const asio::error_code& ec, std::size_t) {
      if (gen != generation) return;
      write_active = false;
      if (ec) return Fail("write", ec);
      // One write runs at a time, since overlapping async_write calls could mix their bytes. If B
      // and C are written while A is under way, they gather in outbox and go out together after A.
      if (!outbox.empty()) StartWrite();
    });
  }
};

TcpTransport::TcpTransport() : impl_(std::make_unique<Impl>()) {}

TcpTransport::~TcpTransport() = default;

void TcpTransport::Connect(const std::string& host, std::uint16_t port) {
  Impl& s = *impl_;
  s.Reset();
  s.state = Impl::State::kConnecting;
  asio::error_code ec;
  const auto address = asio::ip::make_address(host, ec);
  if (!ec) {
    // A literal address needs no lookup.
    s.StartConnect(std::vector<tcp::endpoint>{tcp::endpoint(address, port)});
    return;
  }
  // Asio runs the name lookup off this thread; its completion still arrives through Poll.
  const unsigned gen = s.generation;
  s.resolver.async_resolve(host, std::to_string(port),
                           [&s, gen](const asio::error_code& rec, tcp::resolver::results_type r) {
                             if (gen != s.generation) return;
                             if (rec) return s.Fail("resolve", rec);
                             s.StartConnect(r);
                           });
}

void TcpTransport::Close() { impl_->Reset(); }

bool TcpTransport::Write(std::string_view bytes) {
  Impl& s = *impl_;
  if (s.state != Impl::State::kOpen) return false;
  // True means queued, not sent; a later write error comes out of Poll as a closed connection.
  s.outbox.append(bytes);
  if (!s.write_active) s.StartWrite();
  return true;
}

TransportPoll TcpTransport::Poll(double, std::string& received) {
  Impl& s = *impl_;
  // An io_context that runs out of work stops, and poll would then do nothing until it is
  // restarted.
  if (s.io.stopped()) s.io.restart();
  s.io.poll();
  received.append(s.inbound);
  s.inbound.clear();
  TransportPoll out = std::move(s.pending);
  // Moving from pending leaves its flags as they were, so without this reset the next Poll would
  // report the same event again.
  s.pending = {};
  return out;
}

}  // namespace net
