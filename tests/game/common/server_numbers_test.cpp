// Display arithmetic on server numbers at the 32- and 64-bit ends: every result is clamped to
// what a window shows and none overflows (the sanitizer build stops on one).
#include "game/common/server_numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

namespace {

constexpr std::int64_t kMax64 = INT64_MAX;
constexpr std::int64_t kMin64 = INT64_MIN;

// Two operands and the expected result, all 64-bit, so that limits of int and of int64 fit in the
// same tables.
struct Pair {
  std::int64_t a;
  std::int64_t b;
  std::int64_t want;
};

TEST(ServerNumbers, SecondsUntilAnEndAndShortfallsStopAtZeroAndAtTheTop) {
  // Both functions are a - b held between 0 and the 64-bit maximum. INT_MAX - INT_MIN is
  // 4294967295, which passes unclamped because the result is 64-bit, whereas kMax64 - (-1) would
  // be one too many and stays at kMax64.
  for (const Pair& c : {Pair{100, 40, 60}, Pair{40, 100, 0}, Pair{kMax64, kMin64, kMax64}, Pair{kMin64, kMax64, 0},
                        Pair{kMax64, -1, kMax64}, Pair{INT_MAX, INT_MIN, 4294967295LL}, Pair{0, 0, 0}}) {
    EXPECT_EQ(SecondsUntil(c.a, c.b), c.want) << c.a << " " << c.b;
    EXPECT_EQ(Shortfall(c.a, c.b), c.want) << c.a << " " << c.b;
  }
}

TEST(ServerNumbers, SumsAndDifferencesOfCountsStopAtIntsEnds) {
  // The clamp applies to the final sum, not to the operands' signs: INT_MAX + INT_MIN is exactly
  // -1.
  for (const Pair& c : {Pair{INT_MAX, INT_MAX, INT_MAX}, Pair{INT_MIN, INT_MIN, INT_MIN}, Pair{INT_MAX, INT_MIN, -1},
                        Pair{kMax64, kMax64, INT_MAX}, Pair{kMin64, -1, INT_MIN}, Pair{3, 4, 7}})
    EXPECT_EQ(CountSum(c.a, c.b), c.want) << c.a << " + " << c.b;
  // 0 - kMin64 is the awkward row: the negation of kMin64 does not fit in 64 bits, so the
  // difference cannot be formed by negating b.
  for (const Pair& c : {Pair{INT_MIN, 1, INT_MIN}, Pair{INT_MAX, -1, INT_MAX}, Pair{INT_MIN, INT_MAX, INT_MIN},
                        Pair{0, kMin64, INT_MAX}, Pair{kMin64, kMax64, INT_MIN}, Pair{10, 3, 7}, Pair{3, 10, -7}})
    EXPECT_EQ(CountDiff(c.a, c.b), c.want) << c.a << " - " << c.b;
  // Same difference as CountDiff but with a floor of zero: 3 - 10 gives -7 there and 0 here.
  for (const Pair& c : {Pair{INT_MIN, 1, 0}, Pair{INT_MAX, INT_MIN, INT_MAX}, Pair{0, kMin64, INT_MAX},
                        Pair{kMin64, kMax64, 0}, Pair{10, 3, 7}, Pair{3, 10, 0}, Pair{5, 5, 0}})
    EXPECT_EQ(CountLeft(c.a, c.b), c.want) << c.a << " - " << c.b;
}

TEST(ServerNumbers, PercentsStayBetweenNothingAndFullAndANeedOfNothingIsReached) {
  // whole is rounded down and fill keeps its fraction, so 1 of 3 is 33 against 33.33.
  struct Case {
    std::int64_t have;
    std::int64_t need;
    int whole;
    double fill;
  } cases[] = {{1, 3, 33, 100.0 / 3},
               {3, 3, 100, 100.0},
               {kMax64, 1, 100, 100.0},
               {kMax64 - 1, kMax64, 99, 100.0},
               {1, kMax64, 0, 100.0 / 9.223372036854775807e18},
               {kMin64, 10, 0, 0.0},
               {5, 0, 100, 100.0},
               {kMin64, kMin64, 100, 100.0},
               {INT_MAX, INT_MAX, 100, 100.0},
               {INT_MIN, INT_MAX, 0, 0.0},
               {0, INT_MAX, 0, 0.0}};
  // For kMax64 - 1 of kMax64 the whole percent is 99, because the goal is not reached, while fill
  // is 100.0, because both numbers round to the same double. A need of zero or less counts as
  // reached, even when have is negative too.
  for (const Case& c : cases) {
    EXPECT_EQ(WholePercent(c.have, c.need), c.whole) << c.have << "/" << c.need;
    EXPECT_DOUBLE_EQ(FillPercent(c.have, c.need), c.fill) << c.have << "/" << c.need;
  }
}

TEST(ServerNumbers, PricesDayIndicesAndNextLevelsAtTheEnds) {
  // INT_MAX squared still fits in 64 bits and must come out exact; -3 x kMax64 does not, and stops
  // at kMin64.
  for (const Pair& c : {Pair{INT_MAX, INT_MAX, 4611686014132420609LL}, Pair{kMax64, 2, kMax64}, Pair{kMin64, 2, kMin64},
                        Pair{-3, kMax64, kMin64}, Pair{4, 25, 100}})
    EXPECT_EQ(TotalPrice(c.a, c.b), c.want) << c.a << " x " << c.b;
  // The first day counts as 1, so the result is a - b + 1 clamped to int: 7 from 5 is day 3.
  for (const Pair& c : {Pair{5, 5, 1}, Pair{7, 5, 3}, Pair{INT_MAX, INT_MIN, INT_MAX}, Pair{INT_MIN, INT_MAX, INT_MIN},
                        Pair{kMax64, kMin64, INT_MAX}, Pair{kMin64, 0, INT_MIN}})
    EXPECT_EQ(DayIndex(c.a, c.b), c.want) << c.a << " from " << c.b;
  struct Step {
    int n;
    int k;
    // A level outside int gives no value instead of a clamped one, which would look like a real
    // level. Zero is a valid result, as in -1 + 1.
    std::optional<int> want;
  };
  for (const Step& c : {Step{INT_MAX, 1, std::nullopt}, Step{INT_MAX - 1, 1, INT_MAX}, Step{INT_MAX - 4, 4, INT_MAX},
                        Step{INT_MAX - 4, 5, std::nullopt}, Step{INT_MIN, -1, std::nullopt},
                        Step{INT_MIN, 1, INT_MIN + 1}, Step{-1, 1, 0}, Step{3, 2, 5}})
    EXPECT_EQ(LevelAhead(c.n, c.k), c.want) << c.n << " + " << c.k;
  EXPECT_EQ(NextLevel(INT_MAX), std::nullopt);
  EXPECT_EQ(NextLevel(41), 42);
}

}  // namespace
