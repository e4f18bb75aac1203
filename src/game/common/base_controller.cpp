#include "game/common/base_controller.h"

#include <algorithm>

#include "game/common/err_num_callbacks.h"

BaseController::BaseController() = default;

BaseController::~BaseController() {
  for (auto& [name, rec] : event_map) GlobalEventSystem::UnBind(rec.event_handle);
  event_map.clear();
  for (EventHandle h : bound_) GlobalEventSystem::UnBind(h);
  for (std::uint64_t t : err_tokens_) ErrNumCallbacks::Get().Unregister(t);
}

void BaseController::UnBind(EventHandle handle) {
  bound_.erase(std::remove(bound_.begin(), bound_.end(), handle), bound_.end());
  GlobalEventSystem::UnBind(handle);
}

std::uint64_t BaseController::AddErrNumCallback(int err_num, std::function<void(int)> fn) {
  return ErrNumCallbacks::Get().Register(err_num, std::move(fn));
}
