#pragma once
// Named countdowns. Adding a running key replaces and restarts it; nothing ticks inside Add; the
// returned handle removes the countdown when destroyed (keep it in a field). Keys shared by
// several instances take an instance suffix (MakeKey).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct CountDownEnd {
  double value = 0;
  bool absolute = false;
  static CountDownEnd At(double client_time) { return {client_time, true}; }
  static CountDownEnd After(double seconds) { return {seconds, false}; }
};

class CountDowns;

class [[nodiscard]] CountDownHandle {
 public:
  CountDownHandle() = default;
  CountDownHandle(std::string key, std::uint64_t gen) : key_(std::move(key)), gen_(gen) {}
  CountDownHandle(CountDownHandle&& o) noexcept : key_(std::move(o.key_)), gen_(std::exchange(o.gen_, 0)) {}
  CountDownHandle& operator=(CountDownHandle&& o) noexcept;
  ~CountDownHandle() { Reset(); }
  void Reset();
  const std::string& key() const { return key_; }

 private:
  std::string key_;
  std::uint64_t gen_ = 0;
};

class CountDowns {
 public:
  // tick(elapsed since start, total duration); done() once when the end is reached.
  using TickFn = std::function<void(double elapsed, double total)>;
  using DoneFn = std::function<void()>;

  CountDowns() = default;
  ~CountDowns();
  CountDowns(const CountDowns&) = delete;
  CountDowns& operator=(const CountDowns&) = delete;

  static CountDowns* Current();
  static void SetCurrent(CountDowns* c);

  CountDownHandle AddCountDown(const std::string& key, TickFn tick, DoneFn done, CountDownEnd end,
                               double interval = 1.0);
  void RemoveCountDown(const std::string& key);
  void RemoveIfGeneration(const std::string& key, std::uint64_t gen);
  bool HasCountDown(const std::string& key) const { return items_.count(key) != 0; }
  // Seconds left (0 when absent or over).
  double GetRemainTime(const std::string& key, double now) const;

  void Update(double now);

 private:
  struct Item {
    std::shared_ptr<TickFn> tick;
    std::shared_ptr<DoneFn> done;
    double start = 0, end = 0, interval = 1, next = 0;
    std::uint64_t gen = 0;
  };
  std::map<std::string, Item> items_;
  std::uint64_t gen_ = 0;
};

struct CountDownManager {
  static CountDownHandle AddCountDown(const std::string& key, CountDowns::TickFn tick, CountDowns::DoneFn done,
                                      CountDownEnd end, double interval = 1.0);
  static void RemoveCountDown(const std::string& key);
  static bool HasCountDown(const std::string& key);
  static double GetRemainTime(const std::string& key);
  // "key" + "_" + instance number, for keys that several live objects use.
  static std::string MakeKey(const std::string& key, std::uint64_t instance);
};
