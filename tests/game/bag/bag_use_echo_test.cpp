/*
 * Checks the debug lines printed around using an item, and that their switch is one flag in the
 * current script globals, read by both the bag controller and the echo.
 */
#include "game/bag/bag_use_echo.h"

#include <gtest/gtest.h>

#include "game/bag/bag_ctrl.h"
#include "runtime/script_globals.h"

TEST(BagUseEcho, TheSwitchIsOffAtStartAndSharedWithTheBag) {
  ScriptGlobals globals;
  SetCurrentGlobals(&globals);
  EXPECT_FALSE(BagCtrl::IsShowUseLogic());
  BagCtrl::IsShowUseLogic() = true;
  EXPECT_TRUE(BagUseEcho::Switch());
  // The globals are local to this test, so the pointer to them is cleared before they go.
  SetCurrentGlobals(nullptr);
}

TEST(BagUseEcho, EchoLinesCarryTheSerialWithItsHashInBase64AndTheArgumentsAsGiven) {
  // date 1 and code 2: hash bytes 01 00 00 00 02 00 00 00.
  EXPECT_EQ(BagUseEcho::RequestLine(ItemSeries(1, 2), 1, 3, 0, "小明"),
            "[使用道具][序列号:(h:2 l:1 b:AQAAAAIAAAA=)][hero:1][num:3][param:0][target:小明]");
  EXPECT_EQ(BagUseEcho::RequestLine(ItemSeries::Empty(), 0, 1, -1, ""),
            "[使用道具][序列号:(h:0 l:0 b:)][hero:0][num:1][param:-1][target:]");
  // An absent argument prints nil, while an empty target prints nothing.
  EXPECT_EQ(BagUseEcho::RequestLine(ItemSeries(1, 2), std::nullopt, std::nullopt, std::nullopt, std::nullopt),
            "[使用道具][序列号:(h:2 l:1 b:AQAAAAIAAAA=)][hero:nil][num:nil][param:nil][target:nil]");
  EXPECT_EQ(BagUseEcho::AnswerLine(0, 26196), "道具使用返回:[result:0][id:26196]");
}
