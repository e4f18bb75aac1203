#pragma once
// The welfare model as far as others read it: the role's online time and the days of the
// cumulative login gift.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

class WelfareData : public Singleton<WelfareData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WelfareData]:Attempt to create singleton twice!";

  // Seconds online: ACTOR_ONLINE_TIME of the last main-role info plus the client seconds since;
  // 0 before the first.
  std::int64_t GetOnlineTime() const;
  // The main-role info's online seconds, taken at the client time `now`.
  void SetOnlineTime(std::int64_t online, double now);

  // One day of the cumulative login gift: 0 not yet open, 1 can be fetched, 2 fetched.
  struct AddupLoginDay {
    int state = 0;
  };
  // The days in day order; none before the first record.
  const std::vector<AddupLoginDay>& GetAddupLoginBaseInfo() const { return addup_login_days_; }
  // Stores the days and fires SEVEN_DAYS_LOGIN_DATA_CHANGE.
  void SetAddupLoginBaseInfo(std::vector<AddupLoginDay> days);

  // The reminder counts of the welfare pages: for kSevenDaysLogin the login-gift days that can
  // be fetched; 0 for any other name.
  static constexpr std::string_view kSevenDaysLogin = "SevenDaysLogin";
  int GetRemindNum(std::string_view name) const;

 private:
  std::int64_t online_ = 0;
  std::optional<double> taken_at_;
  std::vector<AddupLoginDay> addup_login_days_;
};
