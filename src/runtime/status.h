#pragma once
// The client clock: set once at the start of each frame and constant within it.

struct Status {
  static double NowTime;
};
