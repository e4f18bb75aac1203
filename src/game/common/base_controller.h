#pragma once
// Base of every feature controller. It records what it binds and registers, so tearing a
// controller down (its destructor) unbinds every handler that captured it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "engine/log.h"
#include "net/game_net.h"
#include "net/protocol_pool.h"
#include "runtime/event_system.h"
#include "runtime/status.h"

#define REGISTER_PROTOCOL(Msg, Method) RegisterProtocol<Msg>(&std::remove_pointer_t<decltype(this)>::Method, #Method)

// What RegisterToDelayReq calls once the main role's information has arrived.
template <class T>
concept HasRecvMainRoleInfo = requires(T& c) {
  c.OnRecvMainRoleInfo();
};

class BaseController {
 public:
  BaseController();
  virtual ~BaseController();
  BaseController(const BaseController&) = delete;
  BaseController& operator=(const BaseController&) = delete;

  // Routes every decoded `Msg` to the method; REGISTER_PROTOCOL(Msg, Method) passes the
  // method's name for the log line. A type without an id registers nothing, silently.
  template <class Msg, class Self>
  void RegisterProtocol(void (Self::*method)(const Msg&), std::string_view method_name) {
    const int id = ProtocolPool::Instance ? ProtocolPool::Instance->Register<Msg>() : -1;
    if (id < 0) return;
    if (!method) {
      Log("BaseController:RegisterProtocol error func not exist [", method_name, "]");
      return;
    }
    if (!GameNet::Instance) return;
    Self* self = static_cast<Self*>(this);
    std::weak_ptr<int> alive = alive_;
    // GameNet keeps the handler only when the id's messages are Msgs, so no cast is checked here.
    GameNet::Instance->RegisterMsgOperate(
        id,
        [alive, self, method](const google::protobuf::Message& m) {
          if (alive.expired()) return;  // the controller is gone; its layer is being torn down
          (self->*method)(static_cast<const Msg&>(m));
        },
        Msg::descriptor());
  }

  // The reusable request of type T, cleared. Without a pool (a controller outside a game
  // layer) it is the controller's own scratch message, which SendProtocol then drops.
  template <class T>
  T& NewProtocol() {
    if (ProtocolPool::Instance) return ProtocolPool::Instance->GetProtocol<T>();
    return static_cast<T&>(ScratchProtocol(T::default_instance()));
  }
  // Sends on the current game-server connection, or on `net_id` when given. Without a
  // connection the message is dropped with one log line; false when it was not sent.
  bool SendProtocol(const google::protobuf::Message& msg, int net_id = -1);

  // Plain bindings: recorded, and unbound at teardown unless given to UnBind first.
  template <class... Args, class F>
  EventHandle Bind(const EventId<Args...>& id, F&& fn) {
    EventHandle h = GlobalEventSystem::Bind(id, std::forward<F>(fn));
    if (h) bound_.push_back(h);
    return h;
  }
  void UnBind(EventHandle handle);

  template <class... Args, class... Given>
  void Fire(const EventId<Args...>& id, Given&&... args) {
    GlobalEventSystem::Fire(id, std::forward<Given>(args)...);
  }
  template <class... Args, class... Given>
  void FireNextFrame(const EventId<Args...>& id, Given&&... args) {
    GlobalEventSystem::FireNextFrame(id, std::forward<Given>(args)...);
  }

  // Delivers the event at most once per `interval` seconds of client time: a fire counts only
  // when strictly more than `interval` has passed since the last delivery; others are dropped.
  template <class... Args, class F>
  void RegisterGlobalEvent(const EventId<Args...>& id, F&& callback, double interval = 0) {
    const std::string name(id.name);
    if (auto old = event_map.find(name); old != event_map.end()) {
      // One record per id: a second registration would otherwise leave the first bound forever.
      if (engine::logging::FirstTime("RegisterGlobalEvent twice:" + name))
        Log("BaseController:RegisterGlobalEvent registered twice [", name, "]");
      GlobalEventSystem::UnBind(old->second.event_handle);
      event_map.erase(old);
    }
    auto fn = std::make_shared<std::function<void(Args...)>>(std::forward<F>(callback));
    EventHandle h = GlobalEventSystem::Bind(id, [this, name, fn](Args... args) {
      auto it = event_map.find(name);
      if (it == event_map.end()) return;
      ThrottledEvent& rec = it->second;
      const double now = Status::NowTime;
      if (rec.last_time && !(now - *rec.last_time > rec.interval)) return;
      rec.last_time = now;
      (*fn)(args...);
    });
    if (h) event_map[name] = ThrottledEvent{interval, h, std::nullopt};
  }

  // Queues the controller's OnRecvMainRoleInfo() for after the main role's information arrives.
  template <class Self>
  void RegisterToDelayReq(Self* self) {
    static_assert(HasRecvMainRoleInfo<Self>, "RegisterToDelayReq: the controller has no OnRecvMainRoleInfo()");
    std::weak_ptr<int> alive = alive_;
    GlobalEventSystem::RegisterDelayProtocReq([alive, self] {
      if (!alive.expired()) self->OnRecvMainRoleInfo();
    });
  }

  // A null method registers nothing.
  template <class Self>
  void RegisterErrNumCallback(int err_num, void (Self::*method)(int)) {
    if (!method) return;
    Self* self = static_cast<Self*>(this);
    err_tokens_.push_back(AddErrNumCallback(err_num, [self, method](int n) { (self->*method)(n); }));
  }

  struct ThrottledEvent {
    double interval = 0;
    EventHandle event_handle = 0;
    std::optional<double> last_time;
  };
  std::map<std::string, ThrottledEvent> event_map;

 private:
  static std::uint64_t AddErrNumCallback(int err_num, std::function<void(int)> fn);
  google::protobuf::Message& ScratchProtocol(const google::protobuf::Message& prototype);

  std::vector<EventHandle> bound_;
  std::vector<std::uint64_t> err_tokens_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::map<const google::protobuf::Descriptor*, std::unique_ptr<google::protobuf::Message>> scratch_;
};
