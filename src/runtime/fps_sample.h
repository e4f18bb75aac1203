#pragma once
// Frames counted over the last second of client time.
#include <deque>

class FpsSampler {
 public:
  void Sample(double now);
  int Fps() const { return static_cast<int>(frames_.size()); }

 private:
  std::deque<double> frames_;
};

struct FpsSampleUtil {
  static int GetFps();
};
