/*
 * Looks up wire ids, lends out one cached message per type and passes sends on to GameNet.
 */
#include "net/protocol_pool.h"

#include <google/protobuf/message.h>

#include "engine/log.h"
#include "net/message_registry.h"

namespace net {

ProtocolPool* ProtocolPool::Instance = nullptr;

ProtocolPool::ProtocolPool(GameNet& net) : net_(net) {
  if (Instance) ErrorLog("[ProtocolPool]:Attempt to create singleton twice!");
  // The newest pool takes over even after the error; the destructor's check then keeps an older
  // pool from clearing the newer one's pointer.
  Instance = this;
}

ProtocolPool::~ProtocolPool() {
  if (Instance == this) Instance = nullptr;
}

int ProtocolPool::Register(const google::protobuf::Descriptor* type) const {
  const MessageType* t = MessageRegistry::Linked().Find(type);
  return t ? t->id : -1;
}

google::protobuf::Message& ProtocolPool::Reusable(const google::protobuf::Message& prototype) {
  auto& slot = instances_[prototype.GetDescriptor()];
  if (!slot) slot.reset(prototype.New());
  // Asking for a type again wipes what an earlier caller still holds by reference, so fill and
  // send a request before fetching the same type again.
  slot->Clear();
  return *slot;
}

bool ProtocolPool::EncodeAndSend(const google::protobuf::Message& msg, int net_id) { return net_.Send(msg, net_id); }

}  // namespace net
