#include "game/mainui/mainui_small_parts.h"

void MainuiSmallParts::RemindGroupChange(const std::string& /*group*/, int /*count*/) {}
void MainuiSmallParts::SetExpProgValue(std::int64_t /*exp*/, std::int64_t /*max_exp*/) {}
void MainuiSmallParts::OnOccpuyChange() {}
void MainuiSmallParts::SetShowSupplyContention(bool /*flag*/) {}
void MainuiSmallParts::SetShieldingDescIconVisble(bool /*flag*/) {}
