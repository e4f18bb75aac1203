/*
 * Keeps one sign-up state that configuration lays out and the server then fills in. Initialising
 * creates the days and prices, and both data and results write the login days, make-up counters
 * and day states into them. The make-up prices and the reminder are worked out from that state on
 * request.
 */
#pragma once
// The returning players' daily sign-up with make-up (category 1 only).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsOldUserSignupKind : public ActKindBase {
 public:
  explicit BsOldUserSignupKind(BackStageActivityData& model) : model_(model) {}

  struct OldUserSignupDay {
    int idx = 0;
    std::int64_t cond = 0;
    std::string desc;
    std::vector<ItemDataWrapper> awards;
    int state = 0;
    bool need_makeup = false;
  };
  struct OldUserSignupState {
    std::int64_t first_signcostnum = 0;
    std::int64_t every_signcostadd = 0;
    int max_cnt = 7;
    int login_days = 1;
    int makeup_flag = 0;
    int makeup_cnt = 0;
    // Matches the default login_days of 1: make-up starts on the following day.
    int makeup_starti = 2;
    std::vector<OldUserSignupDay> awards_info;
  };
  void InitOldUserBackDailySignupData();
  // Also the sign-up's result handler: its result carries the data's fields.
  void SetOldUserBackDailySignupData(std::optional<int> is_back, const BsOldUserSignupData& d);
  // The pointer reaches inside the optional, so clearing the data ends it. Null means no state,
  // while an empty list means no configured days.
  const std::vector<OldUserSignupDay>* GetOldUserBackSignupAwardsData() const {
    return olduserback_daily_signup_data ? &olduserback_daily_signup_data->awards_info : nullptr;
  }
  const std::optional<OldUserSignupState>& GetOldUserBackSignupData() const { return olduserback_daily_signup_data; }
  int GetOldUserBackSignupMaxCnt() const {
    return olduserback_daily_signup_data ? olduserback_daily_signup_data->max_cnt : 7;
  }
  std::int64_t GetOldUserBackSignupMakeupCost(int day) const;
  std::int64_t GetOldUserBackSignupOneKeyMakeupCost() const;
  bool IsOldUserBackSignupNeedRemind() const;
  void ClearOldUserBackSignupData() { olduserback_daily_signup_data.reset(); }
  std::optional<OldUserSignupState> olduserback_daily_signup_data;

 private:
  BackStageActivityData& model_;
};
