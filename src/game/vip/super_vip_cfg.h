#pragma once
// The super-VIP offer's thresholds ("SuperVipConfig"): the first open-server day it is shown
// and the lifetime recharge it needs.
#include <cstdint>
#include <optional>
#include <string_view>

struct SuperVipCfg {
  static constexpr std::string_view kTable = "SuperVipConfig";
  int first_open_day = 0;
  std::int64_t total_real_diamond = 0;
  // Nothing, with one log line, without the table.
  static std::optional<SuperVipCfg> Get();
  // Whether the role may open the super-VIP tab today.
  static bool CanOpen();
};
