#pragma once
// One row of the HUD icon table; also the data record of the icon made from it.
#include <string>

struct FunIconCfg {
  std::string view_name;
  std::string area;  // "top1", "top2", "botMid", "topLeft" or a cross-server area
};
