#pragma once
// The event bus. An event id carries its argument types, so a handler or a fire with the wrong
// types does not compile. Handlers run in binding order; Bind, UnBind and nested Fire are safe
// during dispatch (a handler unbound meanwhile is not called, one bound meanwhile waits for the
// next fire).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log.h"

using EventHandle = std::uint64_t;

// FNV-1a over the name; constexpr, so an id defined as a constant carries its hash from the
// build and a fire hashes nothing.
constexpr std::size_t EventNameHash(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return static_cast<std::size_t>(h);
}

template <class... Args>
struct EventId {
  std::string_view name;
  std::size_t hash;
  constexpr explicit EventId(std::string_view n) : name(n), hash(EventNameHash(n)) {}
};

class EventBus {
 public:
  EventBus();
  ~EventBus();
  EventBus(const EventBus&) = delete;
  EventBus& operator=(const EventBus&) = delete;

  // The bus of the running game layer (nullptr between layers).
  static EventBus* Current();
  static void SetCurrent(EventBus* bus);

  template <class... Args, class F>
  EventHandle Bind(const EventId<Args...>& id, F&& fn) {
    using Fn = std::function<void(Args...)>;
    Channel* ch = ChannelFor(id.name, typeid(Fn));
    if (!ch) return 0;
    EventHandle h = ++last_handle_;
    ch->slots.push_back({h, std::make_shared<Fn>(std::forward<F>(fn)), true});
    handles_.emplace(h, ch);
    return h;
  }

  void UnBind(EventHandle handle);
  bool IsBound(EventHandle handle) const { return handles_.count(handle) != 0; }
  std::size_t HandlerCount(std::string_view name) const;

  template <class... Args, class... Given>
  void Fire(const EventId<Args...>& id, Given&&... args) {
    static_assert(sizeof...(Args) == sizeof...(Given), "wrong number of event arguments");
    using Fn = std::function<void(Args...)>;
    auto it = channels_.find(HashedName{id.name, id.hash});
    if (it == channels_.end()) return;
    Channel& ch = it->second;
    if (*ch.type != typeid(Fn)) return;
    ++ch.depth;
    const std::size_t n = ch.slots.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!ch.slots[i].alive) continue;
      // Unbinding only marks a slot, so the function stays alive until the walk ends.
      Fn* fn = static_cast<Fn*>(ch.slots[i].fn.get());
      (*fn)(args...);
    }
    if (--ch.depth == 0 && ch.dirty) Compact(ch);
  }

  template <class... Args, class... Given>
  void FireNextFrame(const EventId<Args...>& id, Given&&... args) {
    static_assert(sizeof...(Args) == sizeof...(Given), "wrong number of event arguments");
    EventId<Args...> copy = id;
    next_frame_.push_back([this, copy, values = std::tuple<std::decay_t<Args>...>(std::forward<Given>(args)...)]() {
      std::apply([&](const auto&... v) { Fire(copy, v...); }, values);
    });
  }

  // Requests that controllers send once the main role's information has arrived (each login).
  void RegisterDelayProtocReq(std::function<void()> fn);
  void RunDelayProtocReqs();
  std::size_t DelayProtocReqCount() const { return delay_reqs_.size(); }

  // Called once per frame by the frame loop: delivers what was fired for this frame.
  void FlushNextFrame();

 private:
  struct Slot {
    EventHandle handle;
    std::shared_ptr<void> fn;
    bool alive;
  };
  struct Channel {
    const std::type_info* type = nullptr;
    std::vector<Slot> slots;
    int depth = 0;
    bool dirty = false;
  };
  struct HashedName {
    std::string_view name;
    std::size_t hash;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return EventNameHash(s); }
    std::size_t operator()(const HashedName& k) const { return k.hash; }
  };
  struct NameEq {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    bool operator()(const HashedName& a, std::string_view b) const { return a.name == b; }
    bool operator()(std::string_view a, const HashedName& b) const { return a == b.name; }
  };

  Channel* ChannelFor(std::string_view name, const std::type_info& type);
  static void Compact(Channel& ch);

  std::unordered_map<std::string, Channel, NameHash, NameEq> channels_;
  std::unordered_map<EventHandle, Channel*> handles_;
  std::vector<std::function<void()>> next_frame_;
  std::vector<std::function<void()>> delay_reqs_;
  EventHandle last_handle_ = 0;
};

// The game code's view of the current layer's bus.
struct GlobalEventSystem {
  template <class... Args, class F>
  static EventHandle Bind(const EventId<Args...>& id, F&& fn) {
    EventBus* bus = EventBus::Current();
    return bus ? bus->Bind(id, std::forward<F>(fn)) : 0;
  }
  static void UnBind(EventHandle handle) {
    if (EventBus* bus = EventBus::Current()) bus->UnBind(handle);
  }
  template <class... Args, class... Given>
  static void Fire(const EventId<Args...>& id, Given&&... args) {
    if (EventBus* bus = EventBus::Current()) bus->Fire(id, std::forward<Given>(args)...);
  }
  template <class... Args, class... Given>
  static void FireNextFrame(const EventId<Args...>& id, Given&&... args) {
    if (EventBus* bus = EventBus::Current()) bus->FireNextFrame(id, std::forward<Given>(args)...);
  }
  static void RegisterDelayProtocReq(std::function<void()> fn) {
    if (EventBus* bus = EventBus::Current()) bus->RegisterDelayProtocReq(std::move(fn));
  }
};

// Unbinds on destruction; for members whose owner has no other teardown.
class ScopedBinding {
 public:
  ScopedBinding() = default;
  explicit ScopedBinding(EventHandle h) : handle_(h) {}
  ScopedBinding(ScopedBinding&& o) noexcept : handle_(std::exchange(o.handle_, 0)) {}
  ScopedBinding& operator=(ScopedBinding&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, 0);
    }
    return *this;
  }
  ~ScopedBinding() { Reset(); }
  void Reset() {
    if (handle_) GlobalEventSystem::UnBind(std::exchange(handle_, 0));
  }
  EventHandle get() const { return handle_; }

 private:
  EventHandle handle_ = 0;
};
