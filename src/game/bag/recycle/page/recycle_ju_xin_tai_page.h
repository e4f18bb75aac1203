#pragma once
// The recycle window's targets tab: three recycle-count targets and the time to midnight.
#include <array>
#include <cstdint>

#include "engine/ref.h"
#include "game/bag/recycle/cell/recycle_ju_xin_tai_cell.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class RecycleJuXinTaiPage : public TabPage {
 public:
  static constexpr int kTargetId = 1;

  void InitPage(XuiBaseView* view) override;
  // Redraws from what is held, then asks for the targets.
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushPageView();
  void FlushTime();

  RecycleJuXinTaiCell* GetCell(int k) const;  // k = 1..3
  std::int64_t GetLeftSeconds() const { return left_seconds_; }

 private:
  XuiBaseView* view_ = nullptr;
  std::array<engine::RefPtr<RecycleJuXinTaiCell>, 3> cells_;
  std::int64_t left_seconds_ = 0;
  TimerHandle timer_;
  ScopedBinding data_binding_;
};
