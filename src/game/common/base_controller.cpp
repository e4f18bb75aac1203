/*
 * Gives back what a controller binds and registers, and guards its sending. Handles and tokens
 * pile up in three records during the controller's life, and the destructor walks all three.
 * Sending goes through the shared pool only while both the pool and the connection exist.
 */
#include "game/common/base_controller.h"

#include <algorithm>

#include <google/protobuf/descriptor.h>

#include "game/common/err_num_callbacks.h"

BaseController::BaseController() = default;

BaseController::~BaseController() {
  for (auto& [name, rec] : event_map) GlobalEventSystem::UnBind(rec.event_handle);
  event_map.clear();
  for (EventHandle h : bound_) GlobalEventSystem::UnBind(h);
  // These callbacks hold a bare pointer to the controller and, unlike the protocol handlers, check
  // no alive token, so unregistering is what stops a later call into a destroyed object.
  for (std::uint64_t t : err_tokens_) ErrNumCallbacks::Get().Unregister(t);
}

void BaseController::UnBind(EventHandle handle) {
  bound_.erase(std::remove(bound_.begin(), bound_.end(), handle), bound_.end());
  GlobalEventSystem::UnBind(handle);
}

bool BaseController::SendProtocol(const google::protobuf::Message& msg, int net_id) {
  // The pool sends through the connection, which traces what goes out and logs each drop.
  if (!ProtocolPool::Instance || !GameNet::Instance) {
    Log("BaseController: no game-server connection, ", msg.GetDescriptor()->name(), " dropped");
    return false;
  }
  return ProtocolPool::Instance->EncodeAndSend(msg, net_id);
}

google::protobuf::Message& BaseController::ScratchProtocol(const google::protobuf::Message& prototype) {
  auto& slot = scratch_[prototype.GetDescriptor()];
  // One message per type, made on first use. A second request for the type returns the same object
  // emptied, so a reference kept from the first loses its fields.
  if (!slot) slot.reset(prototype.New());
  slot->Clear();
  return *slot;
}

std::uint64_t BaseController::AddErrNumCallback(int err_num, std::function<void(int)> fn) {
  return ErrNumCallbacks::Get().Register(err_num, std::move(fn));
}
