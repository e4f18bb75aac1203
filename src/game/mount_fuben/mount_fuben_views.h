/*
 * Declares one floor cell and three windows built on XuiBaseView, whose load, open, show, flush,
 * close and release hooks the windows override as far as they need them. Each window owns its
 * widgets through smart pointers and hands out plain pointers or values for reading. Selection and
 * number changes are routed to private handlers, and the event bindings and the timer are held as
 * members so that they belong to the window's own state.
 */
#pragma once
// The mount dungeon's windows: the floor window with its floor cells and sweep panel, the clear
// result with its two claims, and the in-run pane counting the time left for the stars.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

struct MountFloorEntry {
  int floor = 0;
  std::string name;
  int star = 0;
  bool open = false;
};

class MountFloorBtnCell : public LayoutCell {
 public:
  explicit MountFloorBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {260, 90}) {}
  const char* Kind() const override { return "MountFloorBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // Empty on purpose of the override: the base class's select effect is not built, and a change of
  // selection is handled in OnSelectChange alone.
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;
};

class MountFubenView : public XuiBaseView {
 public:
  MountFubenView();
  ~MountFubenView() override;
  int GetIdx() const { return idx_; }
  // The pointer is borrowed. The list stays owned by list_ and is null until that member is
  // filled, so callers must check it and must not delete it.
  ListView* GetList() const { return list_.get(); }
  Alert* GetEnterAlert() const { return enter_alert_.get(); }
  Alert* GetSweepAlert() const { return sweep_alert_.get(); }
  const ModelAnimate* GetMountShow() const { return mount_show_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void UpdateData();
  void OnSelect(BaseRender* cell, int index);
  void MountFubenNumChangeCallback();
  void OnEnter();
  void OnSweep(int sign);
  void ShowSweepPanel(bool shown);
  void ShowMount(int fashion_id);

  int idx_ = 1;
  std::unique_ptr<ModelAnimate> mount_show_;
  std::unique_ptr<ListView> list_;
  std::array<engine::RefPtr<BaseCell>, 2> award_cells_{};
  // Two groups of two cells, addressed as [group][cell] from 0; all four references start out
  // null.
  std::array<std::array<engine::RefPtr<BaseCell>, 2>, 2> sweep_cells_{};
  ViewPtr<Alert> enter_alert_;
  ViewPtr<Alert> sweep_alert_;
  int sweep_sign_ = 1;
  // Declared after the widgets, so on destruction both bindings go first, while the widgets that
  // their handlers may touch still exist.
  ScopedBinding data_binding_;
  ScopedBinding num_binding_;
};

class MountFubenResultView : public XuiBaseView {
 public:
  MountFubenResultView();
  ~MountFubenResultView() override;
  int GetCostNum() const { return cost_num_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  int cost_num_ = 0;
  std::array<engine::RefPtr<BaseCell>, 2> cells_{};
};

class FubenMountFubenChuanSongView : public XuiBaseView {
 public:
  FubenMountFubenChuanSongView();
  ~FubenMountFubenChuanSongView() override;
  // The time text at the client clock `now`, from the panel record read at the opening.
  void CountDown();
  Alert* GetBossAlert() const { return boss_alert_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ReadRecord();
  void ShowBossNotice();

  // Optional, so that "no time known" stays distinct from a time of 0.
  std::optional<double> remain_time_;
  int three_star_mark_ = 0;
  int two_star_mark_ = 0;
  TimerHandle timer_;
  ScopedBinding boss_binding_;
  ViewPtr<Alert> boss_alert_;
};
