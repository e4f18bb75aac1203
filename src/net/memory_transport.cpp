/*
 * Plays both ends of a connection in memory, with the state held in the peer that the test shares
 * with the transport. Pushed server bytes wait in a queue of chunks until a Poll finds them due,
 * while client writes land on the peer at once, both raw and decoded into frames. The connect
 * result, the bytes and the close reach the client through Poll.
 */
#include "net/memory_transport.h"

#include <google/protobuf/message.h>

#include "net/message_registry.h"

namespace net {

bool MemoryPeer::Push(const google::protobuf::Message& msg) {
  const MessageType* t = MessageRegistry::Linked().Find(msg.GetDescriptor());
  if (!t) return false;
  return PushBytes(EncodeFrame(static_cast<std::uint16_t>(t->id), msg.SerializeAsString()));
}

bool MemoryPeer::PushBytes(std::string bytes) {
  if (!live()) return false;
  to_client_.push_back({std::move(bytes), false, std::nullopt});
  return true;
}

void MemoryPeer::Drop() {
  if (live()) to_client_.push_back({{}, true, std::nullopt});
}

std::vector<Frame> MemoryPeer::TakeSent() {
  std::vector<Frame> out;
  out.swap(sent_);
  return out;
}

std::string MemoryPeer::TakeSentBytes() {
  std::string out;
  out.swap(from_client_);
  return out;
}

void MemoryTransport::Connect(const std::string& host, std::uint16_t port) {
  MemoryPeer& p = *peer_;
  // Clears what an earlier connection left queued, so chunks pushed from here on belong to this
  // attempt.
  Close();
  p.attempt_ = true;
  p.attempt_ready_at_.reset();
  ++p.attempts_;
  p.last_host_ = host;
  p.last_port_ = port;
}

void MemoryTransport::Close() {
  MemoryPeer& p = *peer_;
  p.connected_ = false;
  p.attempt_ = false;
  p.to_client_.clear();
  p.sent_decoder_.Reset();
}

bool MemoryTransport::Write(std::string_view bytes) {
  MemoryPeer& p = *peer_;
  if (!p.connected_) return false;
  p.from_client_.append(bytes);
  p.sent_decoder_.Feed(bytes);
  Frame f;
  while (p.sent_decoder_.Next(f) == FrameDecoder::Result::kFrame) p.sent_.push_back(std::move(f));
  return true;
}

TransportPoll MemoryTransport::Poll(double now, std::string& received) {
  MemoryPeer& p = *peer_;
  TransportPoll out;
  if (p.attempt_) {
    if (!p.attempt_ready_at_) p.attempt_ready_at_ = now + p.delay;
    if (!p.never_answer && now >= *p.attempt_ready_at_) {
      p.attempt_ = false;
      if (p.refuse) {
        p.to_client_.clear();
        out.connect_failed = true;
        out.error = "refused";
        return out;
      }
      p.connected_ = true;
      out.connected = true;
    }
  }
  if (!p.connected_) return out;
  // Chunks pushed during an attempt get their time only once it is connected. With delay 0.5 and a
  // first Poll at 10.0, the connection stands at 10.5 and such a chunk is due at 11.0.
  for (auto& c : p.to_client_) {
    if (!c.ready_at) c.ready_at = now + p.delay;
  }
  // Only the front is tested, so chunks keep their order even when delay is lowered between
  // pushes.
  while (!p.to_client_.empty() && now >= *p.to_client_.front().ready_at) {
    MemoryPeer::Chunk c = std::move(p.to_client_.front());
    p.to_client_.pop_front();
    if (c.close) {
      p.connected_ = false;
      p.to_client_.clear();
      out.closed = true;
      out.error = "closed by peer";
      break;
    }
    received.append(c.bytes);
  }
  return out;
}

}  // namespace net
