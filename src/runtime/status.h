#pragma once
// The client clock: set once at the start of each frame and constant within it.

struct Status {
  static double NowTime;
  // The high-precision clock read at the frame's start; long work compares the live clock with it.
  static double HIGH_TIME_NOW;
};
