#pragma once
// The free first-charge window: the day awards one day at a time, the claim of the day shown,
// and the pay row while no day is reached.
#include <vector>

#include "game/charge/charge_first_render.h"
#include "game/charge/charge_first_window.h"
#include "game/common/number_bar.h"

class NewChargeFirstView : public ChargeFirstWindow {
 public:
  static constexpr int kCells = 6;
  static constexpr int kPayYuan[4] = {500, 200, 50, 10};

  NewChargeFirstView();
  ~NewChargeFirstView() override;

  int GetAwardDayIndex() const { return award_day_index; }
  void ClickRightBtn();
  void ClickLeftBtn();
  void GetAwardReq();
  // The day text's count, or nothing when it is hidden.
  static std::optional<int> DayLimitDays(int day, int state, int reached);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  // Asks for the free days each time it opens.
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  void ShowRewardByDay();

  int award_day_index = 1;
  engine::RefPtr<NumberBar> day_bar_;
};
