/*
 * Checks the angle, direction and number-key helpers against tables of inputs and expected
 * results. Two angle conventions meet here: AngleOf and CalcPosByAngle count counter-clockwise
 * from the positive x axis, while DirOf names sectors clockwise from up. The helpers are called as
 * statics, so the tests share no state.
 */
#include "core/game_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/key_board.h"

TEST(GameMath, NormalizeAngleMapsIntoOneTurn) {
  struct Case {
    double in, out;
  };
  for (const Case& c : {Case{0, 0}, Case{359.5, 359.5}, Case{360, 0}, Case{382.5, 22.5}, Case{-45, 315}, Case{-720, 0},
                        Case{-0.0000001, 359.9999999}}) {
    EXPECT_NEAR(GameMath::NormalizeAngle(c.in), c.out, 1e-9) << c.in;
    // The range is half open: 360 itself must come back as 0, and -45 as -45 + 360 = 315.
    EXPECT_LT(GameMath::NormalizeAngle(c.in), 360) << c.in;
  }
  // The floating-point remainder of NaN or infinity is NaN, so non-finite input needs its own
  // result, exactly 0.
  EXPECT_EQ(GameMath::NormalizeAngle(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(GameMath::NormalizeAngle(std::numeric_limits<double>::infinity()), 0);
}

TEST(GameMath, CalcPosByAngleCutsToTwoDecimalsDownwards) {
  struct Case {
    double angle, x, y;
  };
  // 67.5 degrees: 49.749.. and 120.104..; 202.5 degrees: both negative, so cut away from zero.
  for (const Case& c : {Case{67.5, 49.74, 120.1}, Case{112.5, -49.75, 120.1}, Case{202.5, -120.11, -49.75},
                        Case{90, 0, 130}, Case{0, 130, 0}}) {
    // Without a second argument the radius is 130. At 112.5 degrees x is about -49.749, which
    // rounds down to -49.75; truncation would give -49.74.
    const engine::Vec2 p = GameMath::CalcPosByAngle(c.angle);
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.angle;
    EXPECT_NEAR(p.y, c.y, 1e-9) << c.angle;
  }
  EXPECT_NEAR(GameMath::CalcPosByAngle(90, 10).y, 10, 1e-9);
}

TEST(GameMath, DirectionsAreClockwiseSectorsFromUp) {
  struct Case {
    double x, y;
    int dir;
  };
  // With y = 1, x = tan(22.6 degrees) lies 22.6 degrees off up, just past half of a 45 degree
  // sector.
  for (const Case& c :
       {Case{0, 1, GameMath::DirUp}, Case{1, 1, GameMath::DirUpRight}, Case{1, 0, GameMath::DirRight},
        Case{1, -1, GameMath::DirDownRight}, Case{0, -1, GameMath::DirDown}, Case{-1, -1, GameMath::DirDownLeft},
        Case{-1, 0, GameMath::DirLeft}, Case{-1, 1, GameMath::DirUpLeft},
        // sector borders at 22.5 degrees either side of up
        Case{std::tan(22.4 * M_PI / 180), 1, GameMath::DirUp},
        Case{std::tan(22.6 * M_PI / 180), 1, GameMath::DirUpRight},
        Case{-std::tan(22.6 * M_PI / 180), 1, GameMath::DirUpLeft}}) {
    EXPECT_EQ(GameMath::DirOf(c.x, c.y), c.dir) << c.x << "," << c.y;
  }
  EXPECT_NEAR(GameMath::AngleOf(-1, 0), 180, 1e-9);
  EXPECT_NEAR(GameMath::AngleOf(0, -1), 270, 1e-9);
}

TEST(KeyBoard, DigitsAreTheNumberKeysOnly) {
  EXPECT_EQ(KeyBoard::DigitOf(KeyBoard::NUM_1), 1);
  EXPECT_EQ(KeyBoard::DigitOf(KeyBoard::NUM_9), 9);
  // Zero is no digit here: the result is empty, not 0.
  EXPECT_EQ(KeyBoard::DigitOf(engine::KeyCode::Digit0), std::nullopt);
  EXPECT_EQ(KeyBoard::DigitOf(KeyBoard::F1), std::nullopt);
  EXPECT_EQ(KeyBoard::DigitOf(engine::KeyCode::A), std::nullopt);
}
