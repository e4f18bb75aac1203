#pragma once
// The festival add-up login: its tiers from the configuration, their states from the server.
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsFestivalLoginKind : public ActKindBase {
 public:
  explicit BsFestivalLoginKind(BackStageActivityData& model) : model_(model) {}

  void InitFestivalAddupLoginData(const BsFestivalLoginData& d);
  void UpdateFestivalAddupLoginData(const BsIdxStateResult& r);
  const std::optional<std::vector<BsTierRec>>& GetFestivalAddupLoginData() const { return festival_addup_login_data; }
  bool IsFestivalAddupLoginNeedRemind() const;
  void ClearFestivalAddupLoginData();
  // The counted login days, 1 before data.
  int GetFestivalAddupLoginDayNum() const { return festival_addup_login_day_num.value_or(1); }

 private:
  BackStageActivityData& model_;
  std::optional<std::vector<BsTierRec>> festival_addup_login_data;
  std::optional<int> festival_addup_login_day_num;
};
