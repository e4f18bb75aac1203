#pragma once
// Change notifications with registration tokens. std::function has no equality, so "the same
// callback registered again" is expressed through its token: destroying the token unregisters,
// and registering again through it moves the entry to the end of the call order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class NotifyCoreBase {
 public:
  virtual ~NotifyCoreBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};

class ScopedNotify {
 public:
  ScopedNotify() = default;
  ScopedNotify(std::weak_ptr<NotifyCoreBase> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
  ScopedNotify(ScopedNotify&& o) noexcept : core_(std::move(o.core_)), id_(std::exchange(o.id_, 0)) {}
  ScopedNotify& operator=(ScopedNotify&& o) noexcept {
    if (this != &o) {
      Reset();
      core_ = std::move(o.core_);
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  ScopedNotify(const ScopedNotify&) = delete;
  ScopedNotify& operator=(const ScopedNotify&) = delete;
  ~ScopedNotify() { Reset(); }

  void Reset() {
    if (id_ == 0) return;
    if (auto core = core_.lock()) core->Remove(id_);
    core_.reset();
    id_ = 0;
  }
  // Registered, and the list still exists.
  bool IsActive() const { return id_ != 0 && !core_.expired(); }

 private:
  std::weak_ptr<NotifyCoreBase> core_;
  std::uint64_t id_ = 0;
};

// The callbacks of one notification, called in registration order. Adding or removing during a
// notification is safe: a removed callback is not called afterwards, an added one waits for
// the next notification.
template <class... Args>
class NotifyList {
 public:
  using Fn = std::function<void(Args...)>;

  NotifyList() : core_(std::make_shared<Core>()) {}
  NotifyList(const NotifyList&) = delete;
  NotifyList& operator=(const NotifyList&) = delete;

  [[nodiscard]] ScopedNotify Add(Fn fn) {
    if (!fn) return {};
    const std::uint64_t id = ++core_->last;
    core_->entries.emplace(id, std::make_shared<Fn>(std::move(fn)));
    return ScopedNotify(core_, id);
  }
  // Unregisters the token's entry and registers fn at the end, under the same token.
  void Readd(ScopedNotify& token, Fn fn) { token = Add(std::move(fn)); }

  void Notify(const Args&... args) {
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Fn>>> due(core_->entries.begin(), core_->entries.end());
    std::shared_ptr<Core> keep = core_;
    for (auto& entry : due) {
      if (keep->entries.count(entry.first)) (*entry.second)(args...);
    }
  }
  std::size_t Size() const { return core_->entries.size(); }

 private:
  struct Core : NotifyCoreBase {
    std::map<std::uint64_t, std::shared_ptr<Fn>> entries;
    std::uint64_t last = 0;
    void Remove(std::uint64_t id) override { entries.erase(id); }
  };
  std::shared_ptr<Core> core_;
};
