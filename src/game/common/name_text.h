#pragma once
#include <string>
#include <string_view>

// A name without its ASCII digits ("魔龙教主3" -> "魔龙教主"); boss names carry a number.
std::string DelNumByString(std::string_view text);
