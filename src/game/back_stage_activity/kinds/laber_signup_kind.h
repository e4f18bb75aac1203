#pragma once
// The labour-day daily sign-up: days in configuration order, their states from the server, the
// make-up prices and the red dot.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsLaberSignupKind : public ActKindBase {
 public:
  explicit BsLaberSignupKind(BackStageActivityData& model) : model_(model) {}

  struct LaberSignupDay {
    int idx = 0;
    std::int64_t cond = 0;  // the day number
    std::string desc;
    std::vector<ItemDataWrapper> awards;
    int state = SEVEN_DAYS_LOGIN_FETCH_STATE::CANNOT;
    bool need_makeup = false;
  };
  struct LaberSignupState {
    std::int64_t first_signcostnum = 0;
    std::int64_t every_signcostadd = 0;
    int login_days = 1;
    int makeup_cnt = 0;
    int makeup_flag = 0;
    int makeup_starti = 2;  // the day whose make-up costs first_signcostnum
    int max_cnt = 7;
    std::vector<LaberSignupDay> awards_info;
  };
  void InitLaberDailySignupData();
  // A data message or the answer of a sign-in or make-up: the same fields.
  void SetLaberDailySignupData(const BsAddupLoginGiftData& d);
  const std::vector<LaberSignupDay>* GetLaberSignupAwardsData() const {
    return laber_signup_ ? &laber_signup_->awards_info : nullptr;
  }
  int GetLaberSignupMaxCnt() const { return laber_signup_ ? laber_signup_->max_cnt : 7; }
  const std::optional<LaberSignupState>& GetLaberSignupData() const { return laber_signup_; }
  std::int64_t GetLaberSignupMakeupCost(int day) const;
  std::int64_t GetLaberSignupOneKeyMakeupCost() const;
  bool IsLaberSignupNeedRemind() const;
  void ClearLaberSignupData() { laber_signup_.reset(); }

 private:
  BackStageActivityData& model_;
  std::optional<LaberSignupState> laber_signup_;
};
