#pragma once
// The life of a day-refreshed offer controller: its data requests go out at the first main-role
// information (the binding is then dropped, so a second one sends nothing) and, for day-refreshed
// offers, at every day change; every data message is stored, then announced in a fixed order:
// the offer's event, the HUD re-lay of its icon row, its red dots. Each announcing step is
// switched per offer.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "runtime/event_system.h"

// Now, for comparing offer end times: the server clock in whole seconds, so a device clock set
// wrong neither ends an offer early nor keeps it running. Defined with the clock (game/time).
std::int64_t OfferNow();

// What a stored data message announces, in this order; an empty step is skipped.
struct OfferAnnounce {
  const EventId<>* event = nullptr;
  std::string_view icon_view;
  std::vector<std::string_view> reminds;
};

class OfferLifecycle {
 public:
  enum class Refresh { LoginOnly, EveryDay };

  // `send` sends the offer's data requests in their order. Binds through `ctrl`, so its
  // teardown releases what is left.
  OfferLifecycle(BaseController& ctrl, std::function<void()> send, Refresh refresh);
  OfferLifecycle(const OfferLifecycle&) = delete;
  OfferLifecycle& operator=(const OfferLifecycle&) = delete;

  // Whether the login binding is still waiting.
  bool WaitingForRole() const { return static_cast<bool>(role_init_handler_); }

  // Runs `store`, then the announcing steps.
  template <class Store>
  void Handle(Store&& store, const OfferAnnounce& steps) {
    std::forward<Store>(store)();
    Announce(steps);
  }
  static void Announce(const OfferAnnounce& steps);
  // How an icon row is re-laid by window name: the HUD sets it while it lives.
  static void SetIconRelay(std::function<void(std::string_view view)> fn);

 private:
  void OnRoleInit();

  BaseController& ctrl_;
  std::function<void()> send_;
  EventHandle role_init_handler_;
  EventHandle pass_day_evt_;
};

// Lets a request keyed by a value go once per value: a count-down that asks again at its end asks
// once for each end time the server names, not once a second while that end lies in the past.
template <class T = std::int64_t>
class OncePerValue {
 public:
  // true the first time `value` is offered since the last different one (or the last Reset).
  bool ShouldSend(const T& value) {
    if (last_ && *last_ == value) return false;
    last_ = value;
    return true;
  }
  void Reset() { last_.reset(); }

 private:
  std::optional<T> last_;
};
