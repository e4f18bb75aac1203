/*
 * Ties each event name to the signature of its first Bind and keeps handler slots in place while a
 * Fire walks them. UnBind marks a slot dead, and Compact drops it at once or when the outermost
 * Fire on that channel ends. Work for later waits in two lists: next-frame calls are used up by a
 * flush, delayed requests stay and run again each time.
 */
#include "runtime/event_system.h"

#include <algorithm>

namespace {
EventBus* g_bus = nullptr;
}

EventBus::EventBus() = default;

EventBus::~EventBus() {
  if (g_bus == this) g_bus = nullptr;
}

EventBus* EventBus::Current() { return g_bus; }
void EventBus::SetCurrent(EventBus* bus) { g_bus = bus; }

EventBus::Channel* EventBus::ChannelFor(std::string_view name, const std::type_info& type) {
  auto it = channels_.find(name);
  if (it == channels_.end()) it = channels_.emplace(std::string(name), Channel{}).first;
  Channel& ch = it->second;
  if (!ch.type) ch.type = &type;
  if (*ch.type != type) {
    ErrorLog("EventBus: event ", name, " bound with two different signatures");
    return nullptr;
  }
  return &ch;
}

void EventBus::UnBind(EventHandle handle) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return;
  // The pointer from Bind still holds: channels are not erased, and an unordered_map does not move
  // its elements on rehash.
  Channel& ch = *it->second;
  handles_.erase(it);
  for (Slot& s : ch.slots) {
    if (s.handle == handle) {
      s.alive = false;
      break;
    }
  }
  if (ch.depth == 0) {
    Compact(ch);
  } else {
    ch.dirty = true;
  }
}

void EventBus::Compact(Channel& ch) {
  ch.slots.erase(std::remove_if(ch.slots.begin(), ch.slots.end(), [](const Slot& s) { return !s.alive; }),
                 ch.slots.end());
  ch.dirty = false;
}

std::size_t EventBus::HandlerCount(std::string_view name) const {
  auto it = channels_.find(name);
  if (it == channels_.end()) return 0;
  return static_cast<std::size_t>(
      std::count_if(it->second.slots.begin(), it->second.slots.end(), [](const Slot& s) { return s.alive; }));
}

void EventBus::RegisterDelayProtocReq(std::function<void()> fn) {
  if (fn) delay_reqs_.push_back(std::move(fn));
}

void EventBus::RunDelayProtocReqs() {
  // A request may register another; it runs at the next main-role information.
  const std::size_t n = delay_reqs_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Copied because a request that registers another may reallocate the list under the running
    // function.
    auto fn = delay_reqs_[i];
    fn();
  }
}

void EventBus::FlushNextFrame() {
  // What these handlers fire for the next frame waits for the next flush.
  std::vector<std::function<void()>> now;
  now.swap(next_frame_);
  for (auto& fn : now) fn();
}
