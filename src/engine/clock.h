#pragma once
// Clocks. HiResSeconds is read live (frame slicing); UnixSeconds is wall time. Tests use the
// stepping clock (every read advances) or the manual one.
#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double HiResSeconds() = 0;
  virtual int64_t UnixSeconds() = 0;
  virtual std::tm LocalTime(int64_t unix_seconds) const;

  // The set clock, or a process-wide SystemClock when none is set.
  static Clock* Current();
  static void SetCurrent(Clock* c);
};

class SystemClock : public Clock {
 public:
  double HiResSeconds() override;
  int64_t UnixSeconds() override;
};

// Every HiResSeconds read returns the current value, then advances by the step.
class SteppingClock : public Clock {
 public:
  explicit SteppingClock(double step, double start = 0, int64_t unix_seconds = 0)
      : step_(step), now_(start), unix_(unix_seconds) {}
  double HiResSeconds() override {
    double t = now_;
    now_ += step_;
    return t;
  }
  int64_t UnixSeconds() override { return unix_; }
  void SetUnixSeconds(int64_t u) { unix_ = u; }
  void SetStep(double s) { step_ = s; }

 private:
  double step_, now_;
  int64_t unix_;
};

// Moves only when told. Unix time follows the advances; LocalTime adds a fixed UTC offset so
// results do not depend on the machine's zone.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double start = 0, int64_t unix_seconds = 0) : now_(start), unix_base_(unix_seconds) {}
  double HiResSeconds() override { return now_; }
  int64_t UnixSeconds() override;
  std::tm LocalTime(int64_t unix_seconds) const override;
  void Set(double seconds) { now_ = seconds; }
  void Advance(double dt) { now_ += dt; }
  void SetUnixSeconds(int64_t u);
  void SetUtcOffsetSeconds(int64_t off) { utc_offset_ = off; }

 private:
  double now_;
  int64_t unix_base_;
  double unix_anchor_ = 0;  // hi-res time at which unix_base_ holds
  int64_t utc_offset_ = 0;
};

}  // namespace engine
