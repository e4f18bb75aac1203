/*
 * Declares a page that owns a list and the row cell the list is built from. Each row in turn owns
 * a nested list of reward cells, so releasing the page's list ends the chain.
 */
#pragma once
// The spring window's spend standard: the player's spend sum and each tier's threshold, rewards
// and claim, in configuration order.
#include <memory>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageSpringAddupSpendStandardItem : public LayoutCell {
 public:
  explicit BackStageSpringAddupSpendStandardItem(nlohmann::json layout) : LayoutCell(std::move(layout), {540, 90}) {}
  const char* Kind() const override { return "BackStageSpringAddupSpendStandardItem"; }
  void GetReward();
  ListView* GetCells() const { return cells_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // Deliberately empty: selecting a row draws no highlight.
  void CreateSelectEffect() override {}

 private:
  // Null until CreateChild finds the placeholder, so GetCells can return null.
  std::unique_ptr<ListView> cells_;
};

class SpringAddupSpendPage : public ActivityPage {
 public:
  ~SpringAddupSpendPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  void OnDataBackChange();

  // Not owned. InitPage sets it and DeleteMe clears it; while it is null, UpdateData and
  // OnDataBackChange do nothing.
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};
