#pragma once
// HUD part: small parts along the screen edge.
#include <cstdint>
#include <string>

#include "game/mainui/mainui_part.h"

class MainuiSmallParts : public MainuiPart {
 public:
  explicit MainuiSmallParts(MainuiView* view) : MainuiPart(view) {}
  void RemindGroupChange(const std::string& group, int count);
  void SetExpProgValue(std::int64_t exp, std::int64_t max_exp);
  void OnOccpuyChange();
  void SetShowSupplyContention(bool flag);
  void SetShieldingDescIconVisble(bool flag);
};
