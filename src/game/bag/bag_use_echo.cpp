/*
 * Builds the two chat lines that echo an item use, and holds the switch that callers read before
 * printing them. The switch lives in a Globals slot, and Switch hands out a reference to it, so a
 * write through that reference changes the shared value. Both line builders only format their
 * arguments and never look at the switch.
 */
#include "game/bag/bag_use_echo.h"

#include "engine/http/base64.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
struct BagUseEchoStatics {
  bool is_show_use_logic = false;
};
}  // namespace

bool& BagUseEcho::Switch() { return Globals().Slot<BagUseEchoStatics>().is_show_use_logic; }

std::string BagUseEcho::AnswerLine(int result, std::int64_t item_id) {
  return FormatText("道具使用返回:[result:%s][id:%s]", std::to_string(result), std::to_string(item_id));
}

namespace {
constexpr std::string_view kAbsent = "nil";

template <typename T>
std::string Given(const std::optional<T>& v) {
  // A given 0 prints "0" and an empty optional prints "nil", so the two stay distinct.
  return v ? std::to_string(*v) : std::string(kAbsent);
}
}  // namespace

std::string BagUseEcho::RequestLine(const ItemSeries& serial, std::optional<int> is_hero, std::optional<int> num,
                                    std::optional<std::int64_t> param, std::optional<std::string_view> target_name) {
  return FormatText("[使用道具][序列号:(h:%s l:%s b:%s)][hero:%s][num:%s][param:%s][target:%s]",
                    std::to_string(serial.code()), std::to_string(serial.date()),
                    engine::Base64::Encode(ItemSeries::HashCode(serial)), Given(is_hero), Given(num), Given(param),
                    std::string(target_name.value_or(kAbsent)));
}
