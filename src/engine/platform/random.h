#pragma once
// The run's random numbers: one generator, seeded per run (--seed) so headless runs replay.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Uniform in [a, b], both ends included; a > b is taken as [b, a].
  static int Int(int a, int b);
  // Uniform in [0, 1).
  static double Real();
};

}  // namespace engine
