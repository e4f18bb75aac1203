/*
 * Keeps pending timers in a hash map by handle; each Update collects those that are due, sorts
 * them and calls them. Waits start from Status::NowTime but are checked against the time passed to
 * Update, so both must come from the same clock. The GlobalTimerQuest functions forward to the
 * current TimerQuest and answer 0 or false without one.
 */
#include "runtime/timer_quest.h"

#include <algorithm>

#include "runtime/status.h"

namespace {
TimerQuest* g_timers = nullptr;
// Keeps rounding in start plus delay from holding a timer back one more tick.
constexpr double kEpsilon = 1e-9;
}  // namespace

TimerQuest::~TimerQuest() {
  if (g_timers == this) g_timers = nullptr;
}

TimerQuest* TimerQuest::Current() { return g_timers; }
void TimerQuest::SetCurrent(TimerQuest* t) { g_timers = t; }

QuestHandle TimerQuest::Add(std::function<void()> fn, double first, double interval, int remaining) {
  if (!fn) return 0;
  QuestHandle h = ++last_;
  Quest q;
  q.fn = std::make_shared<std::function<void()>>(std::move(fn));
  q.next = Status::NowTime + std::max(0.0, first);
  q.interval = std::max(0.0, interval);
  q.remaining = remaining;
  // Update raises tick_ before it collects, so a timer added by a callback carries that same tick
  // and can fire in the next Update at the earliest.
  q.added_tick = tick_;
  quests_.emplace(h, std::move(q));
  return h;
}

QuestHandle TimerQuest::AddDelayTimer(std::function<void()> fn, double delay) {
  return Add(std::move(fn), delay, 0, 1);
}

QuestHandle TimerQuest::AddRunQuest(std::function<void()> fn, double interval) {
  return Add(std::move(fn), interval, interval, -1);
}

QuestHandle TimerQuest::AddTimesTimer(std::function<void()> fn, double interval, int count) {
  // Update counts down only positive values, so 0 or less would repeat without end.
  if (count <= 0) return 0;
  return Add(std::move(fn), interval, interval, count);
}

void TimerQuest::CancelQuest(QuestHandle handle) { quests_.erase(handle); }

bool TimerQuest::Restart(QuestHandle handle, double delay) {
  auto it = quests_.find(handle);
  if (it == quests_.end()) return false;
  it->second.next = Status::NowTime + std::max(0.0, delay);
  it->second.added_tick = tick_;
  return true;
}

void TimerQuest::Update(double now) {
  ++tick_;
  due_.clear();
  for (const auto& [h, q] : quests_) {
    if (q.added_tick < tick_ && q.next <= now + kEpsilon) due_.emplace_back(q.next, h);
  }
  if (due_.empty()) return;
  // Pairs compare by time, then handle: timers due at the same moment fire in the order they were
  // added.
  std::sort(due_.begin(), due_.end());
  // Walk a private copy: callbacks may add and cancel timers.
  std::vector<std::pair<double, QuestHandle>> due;
  due.swap(due_);
  for (const auto& [when, h] : due) {
    auto it = quests_.find(h);
    // An earlier callback in this walk may have cancelled it.
    if (it == quests_.end()) continue;
    // This copy keeps the function alive when the entry is erased before or during the call.
    std::shared_ptr<std::function<void()>> fn = it->second.fn;
    Quest& q = it->second;
    // Settled before the call, so a callback that restarts its own repeating timer does not have
    // the new time overwritten. A count of 3 goes to 2, then 1, and the third firing erases the
    // entry.
    if (q.remaining > 0 && --q.remaining == 0) {
      quests_.erase(it);
    } else {
      // Counted from now, not from the missed time: interval 1, due at 5 but seen at 7.5, fires
      // next at 8.5.
      q.next = now + q.interval;
    }
    (*fn)();
  }
  due.clear();
  due_.swap(due);
}

QuestHandle GlobalTimerQuest::AddDelayTimer(std::function<void()> fn, double delay) {
  TimerQuest* t = TimerQuest::Current();
  return t ? t->AddDelayTimer(std::move(fn), delay) : 0;
}
QuestHandle GlobalTimerQuest::AddRunQuest(std::function<void()> fn, double interval) {
  TimerQuest* t = TimerQuest::Current();
  return t ? t->AddRunQuest(std::move(fn), interval) : 0;
}
QuestHandle GlobalTimerQuest::AddTimesTimer(std::function<void()> fn, double interval, int count) {
  TimerQuest* t = TimerQuest::Current();
  return t ? t->AddTimesTimer(std::move(fn), interval, count) : 0;
}
bool GlobalTimerQuest::Restart(QuestHandle handle, double delay) {
  TimerQuest* t = TimerQuest::Current();
  return t && t->Restart(handle, delay);
}
void GlobalTimerQuest::CancelQuest(QuestHandle handle) {
  if (TimerQuest* t = TimerQuest::Current()) t->CancelQuest(handle);
}

bool TimerHandle::Active() const {
  TimerQuest* t = TimerQuest::Current();
  // handle_ stays set after the last firing, so the queue itself is asked.
  return handle_ && t && t->HasQuest(handle_);
}
