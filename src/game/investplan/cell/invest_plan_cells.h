#pragma once
// The invest plan's rows: a day row (its day awards and, on some days, a VIP award) and a power
// row; each fetch button opens once the plan is bought and its condition is reached, and gives
// way to the fetched picture.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"

struct InvestPlanDayRow {
  int index = 0;  // the day number
  std::vector<AwardRecord> dayAwards;
  std::optional<std::pair<int, std::vector<AwardRecord>>> vip;  // (grade, awards)
};

struct InvestPlanFightRow {
  int index = 0;
  std::int64_t power = 0;
  std::vector<AwardRecord> award;
};

class InvestPlanDayCell : public BaseRender {
 public:
  static constexpr double kW = 500;
  static constexpr double kH = 190;
  const char* Kind() const override { return "InvestPlanDayCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class InvestPlanFightCell : public BaseRender {
 public:
  static constexpr double kW = 360;
  static constexpr double kH = 110;
  const char* Kind() const override { return "InvestPlanFightCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

namespace invest_plan {
std::vector<InvestPlanDayRow> DayRows();
std::vector<InvestPlanFightRow> FightRows();
}  // namespace invest_plan
