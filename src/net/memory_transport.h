#pragma once
// An in-memory connection for tests: the client side is a Transport, the far end a
// MemoryPeer that the test holds to push server bytes, read what the client sent and inject
// delay, drops, refusals and silence. Time is the `now` passed to Poll.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/frame.h"
#include "net/transport.h"

namespace google::protobuf {
class Message;
}

namespace net {

class MemoryPeer {
 public:
  // Seconds between the first Poll that sees an attempt or a pushed chunk and its arrival.
  double delay = 0;
  // Attempts fail.
  bool refuse = false;
  // Attempts stay pending for ever (the connect timeout has to end them).
  bool never_answer = false;

  bool connected() const { return connected_; }
  int attempts() const { return attempts_; }
  const std::string& last_host() const { return last_host_; }
  std::uint16_t last_port() const { return last_port_; }

  // Queues a framed server message (id from the linked registry); false when the type has no
  // id or no attempt or connection is there to carry it.
  bool Push(const google::protobuf::Message& msg);
  bool PushBytes(std::string bytes);
  // The server ends the connection once the bytes pushed before it have arrived.
  void Drop();

  // What the client wrote, as frames, and the raw bytes; both emptied by the Take calls.
  std::vector<Frame> TakeSent();
  std::string TakeSentBytes();

 private:
  friend class MemoryTransport;

  struct Chunk {
    std::string bytes;
    bool close = false;
    std::optional<double> ready_at;
  };

  bool live() const { return connected_ || attempt_; }

  bool connected_ = false;
  bool attempt_ = false;
  std::optional<double> attempt_ready_at_;
  int attempts_ = 0;
  std::string last_host_;
  std::uint16_t last_port_ = 0;
  std::deque<Chunk> to_client_;
  std::string from_client_;
  std::vector<Frame> sent_;
  FrameDecoder sent_decoder_;
};

class MemoryTransport final : public Transport {
 public:
  explicit MemoryTransport(std::shared_ptr<MemoryPeer> peer) : peer_(std::move(peer)) {}

  void Connect(const std::string& host, std::uint16_t port) override;
  void Close() override;
  bool Write(std::string_view bytes) override;
  TransportPoll Poll(double now, std::string& received) override;

 private:
  std::shared_ptr<MemoryPeer> peer_;
};

}  // namespace net
