/*
 * Ties a set of boss cells, an event binding and a repeating timer to the life of one tab page.
 * Data changes reach FlushPoint, which also runs FlushTime, while the timer runs FlushTime alone.
 * The destructor and a repeated InitPage both go through DeleteMe.
 */
#pragma once
// The equipment-boss page: eight dungeon cells with their costs, the dungeon points and the
// count-down to the next point.
#include <vector>

#include "game/boss/boss_data.h"
#include "game/common/layout_cell.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BossEquipmentRender : public LayoutCell {
 public:
  explicit BossEquipmentRender(nlohmann::json layout) : LayoutCell(std::move(layout), {190, 200}) {}
  const char* Kind() const override { return "BossEquipmentRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BossEquipmentPage : public TabPage {
 public:
  static constexpr int kCells = 8;
  ~BossEquipmentPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void SetData() {}
  const std::vector<engine::RefPtr<BossEquipmentRender>>& GetCells() const { return cells_; }
  bool IsTimerRunning() const { return timer_.Active(); }

 private:
  void FlushPoint();
  void FlushTime();

  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BossEquipmentRender>> cells_;
  ScopedBinding evt_;
  // Its callback uses the page, so it must be cancelled before the page goes; IsTimerRunning
  // reports its state.
  TimerHandle timer_;
};
