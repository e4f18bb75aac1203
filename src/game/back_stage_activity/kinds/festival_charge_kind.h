#pragma once
// The festival continuous add-up charge: a day plan (a daily amount on enough days) and an add-up
// plan (a total during the activity), built from the configuration and filled by the server.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsFestivalChargeKind : public ActKindBase {
 public:
  explicit BsFestivalChargeKind(BackStageActivityData& model) : model_(model) {}

  struct FestivalContiChargeState {
    std::int64_t money = 0;   // today's recharge, diamonds
    std::int64_t money2 = 0;  // the activity's recharge, diamonds
    int plan_num = 0;
    std::vector<BsFestivalContiDay> awards_info;  // the day plan, tier order
  };
  void InitFestivalNewContinousAddupChargeData();
  void SetFestivalNewContinousAddupChargeData(const BsFestivalChargeData& d);
  void UpdateFestivalNewContinousAddupCharge(const BsFestivalChargeResult& r);
  // Fires NewContinousSubRemind on every evaluation, the false answer too.
  bool IsFestivalNewContinousAddupCharNeedRemind();
  // The state stays until the next configuration rebuilds it.
  void ClearFestivalNewContinousAddupChargeData() {}
  const std::optional<FestivalContiChargeState>& GetFestivalNewContinousAddupChargeData() const {
    return festival_new_conti_addup_charge_data;
  }
  const std::vector<BsFestivalContiDay>& GetFestivalNewContinousAddupChargeRows() const {
    return festival_new_conti_addup_charge_data2;
  }
  // Tab 1 the day plan, any other tab the add-up plan.
  const std::vector<BsFestivalContiDay>& GetFestivalNewContinousAddupChargeAwards(int tab) const;
  const std::array<int, 2>& GetFestivalNewContiAddupAllPlanRemindNum() const {
    return festival_new_conti_addup_charge_per_remind_t;
  }
  static std::vector<std::string> GetFestivalNewContiAddupNameTab();
  std::int64_t GetFestivalContiTodayMoney() const {
    return festival_new_conti_addup_charge_data ? festival_new_conti_addup_charge_data->money : 0;
  }
  std::int64_t GetFestivalContiTotalMoney() const {
    return festival_new_conti_addup_charge_data ? festival_new_conti_addup_charge_data->money2 : 0;
  }

 private:
  BackStageActivityData& model_;
  std::optional<FestivalContiChargeState> festival_new_conti_addup_charge_data;
  std::vector<BsFestivalContiDay> festival_new_conti_addup_charge_data2;
  std::array<int, 2> festival_new_conti_addup_charge_per_remind_t{0, 0};
};
