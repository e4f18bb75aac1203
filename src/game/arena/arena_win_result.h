#pragma once
// The fight's result: claims the fight award as it opens, shows victory or defeat with the award
// items and confirms itself once ten seconds are over. Closing it ends the replay and brings
// the honour window back at the arena tab.
#include <memory>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

#include "game/common/strip_offset.h"  // the award rows' StripOffset

class ArenaWinResult : public XuiBaseView {
 public:
  static constexpr int kCountdown = 10;
  static constexpr double kCellGap = 25;

  ArenaWinResult();
  ~ArenaWinResult() override;

  void OnClickConfirm();
  ListView* GetCellList() const { return cell_list_.get(); }
  bool IsCounting() const { return countdown_timer_.Active(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void StartCountdown();
  void UpdateCountdown();
  void FlushCells();

  std::unique_ptr<ListView> cell_list_;
  double cell_w_ = 80;
  double countdown_end_ = 0;
  TimerHandle countdown_timer_;
};
