#include "engine/platform/random.h"

#include <random>
#include <utility>

namespace engine {
namespace {
// mt19937_64 output is fixed by the C++ standard, so a seed gives the same run everywhere;
// the distributions below are our own for the same reason.
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(0);
  return gen;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Int(int a, int b) {
  if (a > b) std::swap(a, b);
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  // Reject the top remainder so every value is equally likely.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
  std::uint64_t x;
  do {
    x = Generator()();
  } while (x > limit);
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(x % span));
}

double Random::Real() { return static_cast<double>(Generator()() >> 11) * 0x1.0p-53; }

}  // namespace engine
