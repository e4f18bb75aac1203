// Server numbers at their extremes: sums, differences and products stop at the 64-bit ends,
// narrowing stops at int's, and a double's whole part stops at the ends too.
#include "runtime/saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
}  // namespace

TEST(Saturating, ArithmeticStopsAtTheEnds) {
  EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
  EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
  EXPECT_EQ(SaturatingSub(kMin, 1), kMin);
  EXPECT_EQ(SaturatingSub(0, kMin), kMax);
  EXPECT_EQ(SaturatingMul(kMax, -2), kMin);
  EXPECT_EQ(SaturatingMul(kMin, kMin), kMax);
  EXPECT_EQ(SaturatingMul(3, 4), 12);
  EXPECT_EQ(SaturatingInt(kMax), std::numeric_limits<int>::max());
  EXPECT_EQ(SaturatingInt(-5), -5);
}

TEST(Saturating, FloorOfADouble) {
  struct Case {
    double in;
    std::int64_t out;
  } cases[] = {{2.7, 2},
               {-2.5, -3},
               {9.3e18, kMax},
               {-9.3e18, kMin},
               {std::numeric_limits<double>::infinity(), kMax},
               {-std::numeric_limits<double>::infinity(), kMin},
               {std::numeric_limits<double>::quiet_NaN(), 0},
               {1.7e9, 1'700'000'000}};
  for (const Case& c : cases) EXPECT_EQ(SaturatingFloor(c.in), c.out) << c.in;
}
