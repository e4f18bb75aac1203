/*
 * Declares two kinds of entrance cell on a common base and the two views that each own a grid of
 * one kind. The base creates the widgets, the derived cells fill them in OnFlush and send the
 * enter request. The views create their grid on load and free it on release, so GetGrid gives null
 * outside that span.
 */
#pragma once
// The demon-locking tower's floors and the Maya temple's halls, four to a page, each with its
// scene, entry condition or consume and an enter button; the tower counts its bosses down.
#include <memory>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/boss/boss_data.h"
#include "game/common/base_grid.h"
#include "game/common/base_render.h"
#include "game/common/xui_base_view.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// Widgets shared by the floor and hall cells.
class BossEntranceCellBase : public BaseRender {
 public:
  // Cell size; the grid is also sized from it when the layout has no placeholder.
  static constexpr double kW = 200;
  static constexpr double kH = 380;
  // The text getters give an empty string until CreateChild has made the widgets.
  std::string GetNameText() const { return name_ ? name_->GetString() : std::string(); }
  std::string GetDesc() const { return desc_ ? desc_->GetString() : std::string(); }
  // Borrowed pointer, null before CreateChild; the cell keeps the reference.
  engine::Button* GetButton() const { return btn_.get(); }
  engine::ImageView* GetPicture() const { return pic_.get(); }

 protected:
  void CreateChild() override;
  engine::RefPtr<engine::Text> name_;
  engine::RefPtr<engine::Text> desc_;
  // Created for both kinds, but only the tower cell writes to it.
  engine::RefPtr<engine::Text> time_;
  engine::RefPtr<engine::ImageView> pic_;
  engine::RefPtr<engine::Button> btn_;
};

class BossEntranceRender : public BossEntranceCellBase {
 public:
  const char* Kind() const override { return "BossEntranceRender"; }
  ~BossEntranceRender() override;
  std::string GetTimeText() const { return time_ ? time_->GetString() : std::string(); }
  bool HasTimer() const { return timer_.Active(); }
  // One step of the countdown; it can be called directly, without waiting for the timer.
  void CountdownStep();
  void OnClickEnter();

 protected:
  void OnFlush() override;

 private:
  // Its callback holds this cell, hence the cancel in the destructor.
  TimerHandle timer_;
};

// Has no timer: the state depends only on the row and the role's attributes.
class BossTemperRender : public BossEntranceCellBase {
 public:
  const char* Kind() const override { return "BossTemperRender"; }
  void OnClickEnter();

 protected:
  void OnFlush() override;
};

class BossEntranceView : public XuiBaseView {
 public:
  static constexpr int kPageCircle = 9;  // from this circle the second page shows
  BossEntranceView();
  BaseGrid* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<BaseGrid> grid_;
  // Lives from load to release.
  ScopedBinding attr_binding_;
};

class BossTempleView : public XuiBaseView {
 public:
  BossTempleView();
  BaseGrid* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<BaseGrid> grid_;
  // Lives from open to close, so it is renewed on each opening.
  ScopedNotify attr_token_;
};
