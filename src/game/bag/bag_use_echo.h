#pragma once
// The item-use echo of the developer console: while the switch is on, every item-use request
// and answer is repeated as a system chat line. The bag calls the builders at those two points.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/item_series.h"

struct BagUseEcho {
  // The switch behind BagCtrl::IsShowUseLogic, false at start.
  static bool& Switch();
  // "道具使用返回:[result:..][id:..]"
  static std::string AnswerLine(int result, std::int64_t item_id);
  // "[使用道具][序列号:(h:code l:date b:hash)]..." with the serial's hash in Base64 and the other
  // arguments as the caller gave them: one left out reads "nil", so the line shows what the
  // request's defaults stood in for.
  static std::string RequestLine(const ItemSeries& serial, std::optional<int> is_hero, std::optional<int> num,
                                 std::optional<std::int64_t> param, std::optional<std::string_view> target_name);
};
