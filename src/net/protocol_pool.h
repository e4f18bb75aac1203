#pragma once
// Message ids by type, one reusable instance per client message type, and sending through
// GameNet. Game code builds a request as
//   auto& req = ProtocolPool::Instance->GetProtocol<CSSetPKMode>();
//   req.set_mode(mode);
//   ProtocolPool::Instance->EncodeAndSend(req);
#include <memory>
#include <unordered_map>

#include "net/game_net.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace net {

class ProtocolPool {
 public:
  static ProtocolPool* Instance;

  explicit ProtocolPool(GameNet& net);
  ~ProtocolPool();
  ProtocolPool(const ProtocolPool&) = delete;
  ProtocolPool& operator=(const ProtocolPool&) = delete;

  // The wire id of the type, negative when it has none.
  int Register(const google::protobuf::Descriptor* type) const;
  template <class T>
  int Register() const {
    return Register(T::descriptor());
  }

  // The reusable instance of T, cleared; valid until the pool is destroyed.
  template <class T>
  T& GetProtocol() {
    return static_cast<T&>(Reusable(T::default_instance()));
  }

  // On the current game-server connection, or on `net_id` when given.
  bool EncodeAndSend(const google::protobuf::Message& msg, int net_id = -1);

 private:
  google::protobuf::Message& Reusable(const google::protobuf::Message& prototype);

  GameNet& net_;
  std::unordered_map<const google::protobuf::Descriptor*, std::unique_ptr<google::protobuf::Message>> instances_;
};

}  // namespace net

using ProtocolPool = net::ProtocolPool;
