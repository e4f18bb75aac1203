#pragma once
// The common picture of a price's money kind, for shop cells that show a price.
#include <cstdint>
#include <optional>
#include <string_view>

// 0 diamonds, 2 bound gold, 3 gold; nothing for any other kind.
constexpr std::optional<std::string_view> PriceMoneyIcon(std::int64_t money_type) {
  switch (money_type) {
    case 0:
      return "icon_money";
    case 2:
      return "bind_gold";
    case 3:
      return "gold";
    default:
      return std::nullopt;
  }
}
