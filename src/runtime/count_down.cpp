/*
 * Keeps countdowns in a map by key and runs the due ones from Update, which first collects their
 * keys and generations and then looks each up again before calling it, as a callback may have
 * changed the map. A handle carries the same pair, so it removes the countdown it was made for and
 * not a later one under its key. The static wrappers that reach countdowns go through the object
 * last given to SetCurrent; with none they do nothing or return an empty result.
 */
#include "runtime/count_down.h"

#include <algorithm>
#include <vector>

#include "runtime/status.h"

namespace {
CountDowns* g_countdowns = nullptr;
// Slack for time comparisons, so a rounding error in the sums does not put off a tick or the end
// by a frame.
constexpr double kEpsilon = 1e-9;
}  // namespace

CountDownHandle& CountDownHandle::operator=(CountDownHandle&& o) noexcept {
  if (this != &o) {
    Reset();
    key_ = std::move(o.key_);
    gen_ = std::exchange(o.gen_, 0);
  }
  return *this;
}

void CountDownHandle::Reset() {
  if (gen_ == 0) return;
  if (CountDowns* c = CountDowns::Current()) c->RemoveIfGeneration(key_, gen_);
  gen_ = 0;
}

CountDowns::~CountDowns() {
  if (g_countdowns == this) g_countdowns = nullptr;
}

CountDowns* CountDowns::Current() { return g_countdowns; }
void CountDowns::SetCurrent(CountDowns* c) { g_countdowns = c; }

CountDownHandle CountDowns::AddCountDown(const std::string& key, TickFn tick, DoneFn done, CountDownEnd end,
                                         double interval) {
  const double now = Status::NowTime;
  Item item;
  item.tick = std::make_shared<TickFn>(std::move(tick));
  item.done = std::make_shared<DoneFn>(std::move(done));
  item.start = now;
  // Added at 100 with After(5) and interval 2, frames on whole seconds: ticks at 102 and 104, done
  // at 105.
  item.end = end.absolute ? end.value : now + end.value;
  item.interval = interval > 0 ? interval : 1.0;
  item.next = now + item.interval;
  item.gen = ++gen_;
  items_[key] = std::move(item);
  return CountDownHandle(key, gen_);
}

void CountDowns::RemoveCountDown(const std::string& key) { items_.erase(key); }

// In "handle = AddCountDown(sameKey, ...)" the new item is stored before the old handle resets;
// the old generation no longer matches, so the new countdown survives.
void CountDowns::RemoveIfGeneration(const std::string& key, std::uint64_t gen) {
  auto it = items_.find(key);
  if (it != items_.end() && it->second.gen == gen) items_.erase(it);
}

double CountDowns::GetRemainTime(const std::string& key, double now) const {
  auto it = items_.find(key);
  if (it == items_.end()) return 0;
  return std::max(0.0, it->second.end - now);
}

void CountDowns::Update(double now) {
  // The due list is kept between frames, its keys' buffers too, so a frame of running sweeps
  // allocates nothing; a callback that updates again gets a list of its own.
  using Due = std::vector<std::pair<std::string, std::uint64_t>>;
  thread_local Due kept;
  thread_local bool in_use = false;
  Due local;
  const bool reuse = !in_use;
  Due& due = reuse ? kept : local;
  struct Release {
    bool on;
    ~Release() {
      if (on) in_use = false;
    }
  } release{reuse};
  if (reuse) in_use = true;
  // Counts the entries used in this frame; the list may be longer, with leftovers of earlier
  // frames behind them.
  std::size_t n = 0;
  for (const auto& [key, item] : items_) {
    if (!(item.end <= now + kEpsilon || item.next <= now + kEpsilon)) continue;
    if (n == due.size()) due.emplace_back();
    due[n].first.assign(key);
    due[n].second = item.gen;
    ++n;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& key = due[i].first;
    const std::uint64_t gen = due[i].second;
    auto it = items_.find(key);
    if (it == items_.end() || it->second.gen != gen) continue;  // removed or replaced meanwhile
    Item& item = it->second;
    if (item.end <= now + kEpsilon) {
      auto done = item.done;
      // Erased before the call, so done may add the same key again; the copied pointer keeps the
      // function alive.
      items_.erase(it);
      if (done && *done) (*done)();
      continue;
    }
    // Counted from now, so a long frame gives one tick and not a burst: with interval 1, a tick
    // due at 3 but run at 3.5 is next due at 4.5.
    item.next = now + item.interval;
    auto tick = item.tick;
    const double elapsed = now - item.start, total = item.end - item.start;
    if (tick && *tick) (*tick)(elapsed, total);
  }
}

CountDownHandle CountDownManager::AddCountDown(const std::string& key, CountDowns::TickFn tick, CountDowns::DoneFn done,
                                               CountDownEnd end, double interval) {
  CountDowns* c = CountDowns::Current();
  if (!c) return {};
  return c->AddCountDown(key, std::move(tick), std::move(done), end, interval);
}
void CountDownManager::RemoveCountDown(const std::string& key) {
  if (CountDowns* c = CountDowns::Current()) c->RemoveCountDown(key);
}
bool CountDownManager::HasCountDown(const std::string& key) {
  CountDowns* c = CountDowns::Current();
  return c && c->HasCountDown(key);
}
double CountDownManager::GetRemainTime(const std::string& key) {
  CountDowns* c = CountDowns::Current();
  return c ? c->GetRemainTime(key, Status::NowTime) : 0;
}
std::string CountDownManager::MakeKey(const std::string& key, std::uint64_t instance) {
  return key + "_" + std::to_string(instance);
}
