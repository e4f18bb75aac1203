#pragma once
// The item-use echo of the developer console: while the switch is on, every item-use request
// and answer is repeated as a system chat line. The bag calls the builders at those two points.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/common/item_series.h"

struct BagUseEcho {
  // The switch behind BagCtrl::IsShowUseLogic, false at start.
  static bool& Switch();
  // "道具使用返回:[result:..][id:..]"
  static std::string AnswerLine(int result, std::int64_t item_id);
  // "[使用道具][序列号:(h:code l:date b:hash)]..." with the serial's hash in Base64.
  static std::string RequestLine(const ItemSeries& serial, bool is_hero, std::int64_t num, std::int64_t param,
                                 std::string_view target_name);
};
