#include "game/charge/charge_first_data.h"

#include <algorithm>

#include "game/events/other_event_type.h"
#include "runtime/event_system.h"

void ChargeFirstData::SetFirstChargeData(std::array<std::vector<int>, 3> tiers, std::int64_t end_time,
                                         int extra_state) {
  tiers_ = std::move(tiers);
  rest_time = end_time;
  ex_reward_state = extra_state;
  GlobalEventSystem::Fire(OtherEventType::NEW_FIRST_CHARGE_DATA);
}

int ChargeFirstData::GetChangeData(int tier) const {
  if (tier == 4) return ex_reward_state;
  if (tier < 1 || tier > 3) return 0;
  const std::vector<int>& days = tiers_[static_cast<std::size_t>(tier - 1)];
  if (std::all_of(days.begin(), days.end(), [](int s) { return s == 0; })) return 0;
  if (std::all_of(days.begin(), days.end(), [](int s) { return s == kTaken; })) return kTaken;
  return 1;
}

int ChargeFirstData::CheckIsGetGiftByIndex(int index) const {
  if (index >= 1 && index <= 3) {
    const std::vector<int>& days = tiers_[static_cast<std::size_t>(index - 1)];
    return std::any_of(days.begin(), days.end(), [](int s) { return s == kTaken; }) ? 1 : 0;
  }
  auto it = total_charge_.find(index);
  return it == total_charge_.end() ? 0 : it->second;
}
