/*
 * Keeps the online time as a count plus the client moment it was taken, so reads need no ticking,
 * and counts the login-gift days that can be fetched.
 */
#include "game/welfare/welfare_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/common/activity_fetch_states.h"
#include "game/events/welfare_event_type.h"
#include "runtime/status.h"

std::int64_t WelfareData::GetOnlineTime() const {
  if (!taken_at_) return 0;
  const double since = Status::NowTime - *taken_at_;
  // A clock that went back adds nothing, and fractions are cut: 100 taken at 5.0 and read at 7.9
  // gives 102.
  return online_ + (since > 0 && std::isfinite(since) ? static_cast<std::int64_t>(since) : 0);
}

void WelfareData::SetOnlineTime(std::int64_t online, double now) {
  online_ = online;
  taken_at_ = now;
}

void WelfareData::SetAddupLoginBaseInfo(std::vector<AddupLoginDay> days) {
  addup_login_days_ = std::move(days);
  GlobalEventSystem::Fire(WelfareEventType::SEVEN_DAYS_LOGIN_DATA_CHANGE);
}

int WelfareData::GetRemindNum(std::string_view name) const {
  if (name != kSevenDaysLogin) return 0;
  return static_cast<int>(std::count_if(addup_login_days_.begin(), addup_login_days_.end(), [](const AddupLoginDay& d) {
    return d.state == SEVEN_DAYS_LOGIN_FETCH_STATE::CAN;
  }));
}
