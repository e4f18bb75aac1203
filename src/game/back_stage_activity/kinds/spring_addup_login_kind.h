/*
 * Declares one shared implementation for two acts, with pairs of thin public methods that pass
 * index 0 or 1 to private helpers. The expected order is initialise, which builds the days, then
 * set, which fills in the server's states and marks the make-up days; the getters and checks read
 * the result.
 */
#pragma once
// The two spring add-up login acts: one day per configured tier, the days' states from the
// server, the days open to a make-up and its rising price; the hub's act and the spring window's.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsSpringAddupLoginKind : public ActKindBase {
 public:
  explicit BsSpringAddupLoginKind(BackStageActivityData& model) : model_(model) {}

  // One day of the list. The number, icon and big_show come from the configuration, the state from
  // the server.
  struct LoginDay {
    int day = 0;
    int icon = 0;
    nlohmann::json big_show;
    int state = SEVEN_DAYS_LOGIN_FETCH_STATE::CANNOT;
    // Worked out by MarkMakeup from the other data; the server does not send it.
    bool need_makeup = false;
    int get_lv = 0;
  };
  // A day's reward as shown: the item and the effect drawn over its cell (0: none).
  struct LoginReward {
    ItemDataWrapper item;
    int sp_effect_id = 0;
  };
  // Everything kept for one act. A missing day list means the act is not initialised or was
  // cleared, and server records are then refused.
  struct AddupLoginState {
    std::optional<std::vector<LoginDay>> days;
    // Reads as 1 through the getters until a record arrives.
    std::optional<int> login_times;
    int makeup_flag = 0;
    std::optional<int> makeup_cnt;
    std::int64_t first_makeup_cost = 0;
    std::int64_t per_time_add_cost = 0;
  };
  // 0 is ADDUP_LOGIN_GET_GIFT, 1 is ADDUP_LOGIN_GET_GIFT2.
  void InitAddupLoginBaseInfo() { InitAddupLogin(0); }
  void InitAddupLoginBaseInfoTwo() { InitAddupLogin(1); }
  void SetAddUpLoginGetGiftData(const BsAddupLoginGiftData& d) { SetAddupLogin(0, d); }
  void SetAddUpLoginGetGiftDataTwo(const BsAddupLoginGiftData& d) { SetAddupLogin(1, d); }
  // Repeats the marking on the stored data; SetAddupLogin already does this after each record.
  void SetAddupLoginNeedMakeup() { MarkMakeup(addup_login_[0]); }
  void SetAddupLoginNeedMakeupTwo() { MarkMakeup(addup_login_[1]); }
  const std::optional<std::vector<LoginDay>>& GetAddupLoginBaseInfo() const { return addup_login_[0].days; }
  const std::optional<std::vector<LoginDay>>& GetAddupLoginBaseInfoTwo() const { return addup_login_[1].days; }
  int GetAddLoginTimes() const { return addup_login_[0].login_times.value_or(1); }
  int GetAddLoginTimesTwo() const { return addup_login_[1].login_times.value_or(1); }
  std::vector<LoginReward> GetLoginRewardData(int day) const { return LoginRewards(0, day); }
  std::vector<LoginReward> GetLoginRewardDataTwo(int day) const { return LoginRewards(1, day); }
  std::int64_t GetMakeupCost() const { return MakeupCost(addup_login_[0]); }
  std::int64_t GetMakeupCostTwo() const { return MakeupCost(addup_login_[1]); }
  bool IsAddupLoginGetGiftNeedRemind() const { return LoginRemind(addup_login_[0]); }
  bool IsAddupLoginGetGiftNeedRemindTwo() const { return LoginRemind(addup_login_[1]); }
  void ClearAddupLoginGetGiftData();
  void ClearAddupLoginGetGiftDataTwo();
  bool IsSevenDaysLoginShow() const { return AnyDayLeft(addup_login_[0]); }
  bool IsSevenDaysLoginShowTwo() const { return AnyDayLeft(addup_login_[1]); }
  // Any index other than 1 falls back to the first act, so the array access stays in range.
  const AddupLoginState& GetAddupLoginState(int which) const { return addup_login_[which == 1 ? 1 : 0]; }

 private:
  // The helpers taking an index do not check it; the public wrappers pass only 0 or 1.
  void InitAddupLogin(int which);
  void SetAddupLogin(int which, const BsAddupLoginGiftData& d);
  // The static helpers work on the state they are given, so the same rules hold for both acts.
  static void MarkMakeup(AddupLoginState& s);
  static std::int64_t MakeupCost(const AddupLoginState& s);
  static bool LoginRemind(const AddupLoginState& s);
  static bool AnyDayLeft(const AddupLoginState& s);
  std::vector<LoginReward> LoginRewards(int which, int day) const;

  BackStageActivityData& model_;
  std::array<AddupLoginState, 2> addup_login_;
};
