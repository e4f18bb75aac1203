#pragma once
// Timers on the client clock. Delay 0 means the next tick; a repeating timer fires at most once
// per tick with no catch-up; a timer added during a tick never fires in that tick. Cancelling
// from inside any callback, its own included, is safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

using QuestHandle = std::uint64_t;

class TimerQuest {
 public:
  TimerQuest() = default;
  ~TimerQuest();
  TimerQuest(const TimerQuest&) = delete;
  TimerQuest& operator=(const TimerQuest&) = delete;

  static TimerQuest* Current();
  static void SetCurrent(TimerQuest* t);

  QuestHandle AddDelayTimer(std::function<void()> fn, double delay);
  QuestHandle AddRunQuest(std::function<void()> fn, double interval);
  QuestHandle AddTimesTimer(std::function<void()> fn, double interval, int count);
  void CancelQuest(QuestHandle handle);
  // Starts a pending timer's wait again from now, as if it had just been added (it does not fire
  // in this tick); false when the handle is not pending.
  bool Restart(QuestHandle handle, double delay);
  bool HasQuest(QuestHandle handle) const { return quests_.count(handle) != 0; }
  std::size_t Count() const { return quests_.size(); }

  void Update(double now);

 private:
  struct Quest {
    std::shared_ptr<std::function<void()>> fn;
    double next = 0;
    double interval = 0;
    int remaining = -1;  // -1: repeat without end; 0 never stored
    std::uint64_t added_tick = 0;
  };
  QuestHandle Add(std::function<void()> fn, double first, double interval, int remaining);

  // Hashed: handles are looked up on every Active() check; Update sorts what is due by time.
  std::unordered_map<QuestHandle, Quest> quests_;
  std::vector<std::pair<double, QuestHandle>> due_;
  QuestHandle last_ = 0;
  std::uint64_t tick_ = 0;
};

struct GlobalTimerQuest {
  static QuestHandle AddDelayTimer(std::function<void()> fn, double delay);
  static QuestHandle AddRunQuest(std::function<void()> fn, double interval);
  static QuestHandle AddTimesTimer(std::function<void()> fn, double interval, int count);
  static void CancelQuest(QuestHandle handle);
  static bool Restart(QuestHandle handle, double delay);
};

// Cancels its timer on destruction.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(QuestHandle h) : handle_(h) {}
  TimerHandle(TimerHandle&& o) noexcept : handle_(std::exchange(o.handle_, 0)) {}
  TimerHandle& operator=(TimerHandle&& o) noexcept {
    if (this != &o) {
      Cancel();
      handle_ = std::exchange(o.handle_, 0);
    }
    return *this;
  }
  TimerHandle& operator=(QuestHandle h) {
    Cancel();
    handle_ = h;
    return *this;
  }
  ~TimerHandle() { Cancel(); }
  void Cancel() {
    if (handle_) GlobalTimerQuest::CancelQuest(std::exchange(handle_, 0));
  }
  bool Active() const;
  // Waits `delay` again from now while pending; false (and nothing done) when not pending.
  bool Restart(double delay) { return handle_ && GlobalTimerQuest::Restart(handle_, delay); }
  QuestHandle get() const { return handle_; }

 private:
  QuestHandle handle_ = 0;
};
