#pragma once
// The buy page's category tree, from the shipped table ConsignFilterCfg: groups, each child a
// consignType of the item configs.
#include <string>
#include <string_view>
#include <vector>

struct ConsignFilterChild {
  int consignType = 0;
  std::string name;
};

struct ConsignFilterGroup {
  int index = 0;
  std::string name;
  std::vector<ConsignFilterChild> child;
};

inline constexpr std::string_view kConsignFilterTable = "ConsignFilterCfg";

// The groups in table order; a group or child without its number or name is left out (logged
// once), and a missing table gives no groups.
std::vector<ConsignFilterGroup> ConsignFilterGroups();
