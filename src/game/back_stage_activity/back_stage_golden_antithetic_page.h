#pragma once
// The pick-cell draw of the hub: 36 face-down cells opened one pick at a time at a rising price,
// a reset for a new board, four super awards and the window that takes an offered super award.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/activity_set_window.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/view_manager.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// One board cell (type 1) or super award (type 2).
struct BsGoldenCellRow {
  nlohmann::json config;  // the board entry {lib, needEffect}; the super-award list for type 2
  BsGoldenAntitheticState::Award actData;
  int type = 1;
  nlohmann::json normalItemList;
};

class OperActGoldenAntitheticCell : public BaseRender {
 public:
  static constexpr int kLoopEffect = 50;
  static constexpr int kFlashEffect = 53;
  static constexpr double kW = 80;
  static constexpr double kH = 80;
  const char* Kind() const override { return "OperActGoldenAntitheticCell"; }
  void PlayEff1();
  void PlayEff2();
  void EffPlayEnd(engine::AnimSprite* sprite, engine::AnimEvent event);

  BaseCell* GetItemCell() const { return item_.get(); }
  engine::AnimSprite* GetLoopEffect() const { return loop_.get(); }
  engine::AnimSprite* GetFlashEffect() const { return flash_.get(); }
  bool FlashPlaying() const { return flash_playing_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> item_;
  engine::RefPtr<engine::Node> frame_;
  engine::RefPtr<engine::AnimSprite> loop_, flash_;
  bool flash_playing_ = false;
  int last_state_ = -1;
};

class OperActGoldenAntithetic : public ActivityPage {
 public:
  static constexpr int kCells = 36;
  static constexpr int kSuperCells = 4;
  static constexpr double kCellScale = 0.8;
  // The price of the next pick after `time_num` picks.
  static std::int64_t PickPrice(std::int64_t every_cost, std::int64_t add_start, std::int64_t every_add,
                                std::int64_t time_num);
  // Board cell k (from 1): six rows of six, the first row at the top.
  static engine::Vec2 CellPos(int k);

  ~OperActGoldenAntithetic() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushPageView();
  void FlushTime();
  void OnClickBtn();
  void OnClickResetBtn();
  void OkCallBack();

  OperActGoldenAntitheticCell* GetCell(int k) const;
  OperActGoldenAntitheticCell* GetSuperCell(int k) const;
  Alert* GetResetAlert() const { return alert_.get(); }
  bool HasPendingChoice() const { return pending_; }

 private:
  bool BlockedByChoice();
  XuiBaseView* view_ = nullptr;
  std::array<engine::RefPtr<OperActGoldenAntitheticCell>, kCells> cells_{};
  std::array<engine::RefPtr<OperActGoldenAntitheticCell>, kSuperCells> supers_{};
  ViewPtr<Alert> alert_;
  ScopedBinding binding_;
  TimerHandle timer_;
  bool timer_done_ = false;
  bool pending_ = false;
};

// One offered super award of the choice window.
struct BsGoldenChoiceRow {
  nlohmann::json config;  // the super-award list
  BsGoldenAntitheticState::Award actData;
  int pos = 0;  // its super-award position
};

class SelectGoldenAntitheticGiftCell : public BaseRender {
 public:
  static constexpr double kW = 220;
  static constexpr double kH = 120;
  const char* Kind() const override { return "SelectGoldenAntitheticGiftCell"; }
  BaseCell* GetItemCell() const { return item_.get(); }
  engine::Node* GetSelectBg() const { return select_bg_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> item_;
  engine::RefPtr<engine::Node> select_bg_;
};

class SelectGoldenAntitheticGiftView : public XuiBaseView {
 public:
  // Entry of this window in the hub's layout table.
  static constexpr int kEntry = 60;
  static constexpr int kChoices = 2;
  SelectGoldenAntitheticGiftView();
  ~SelectGoldenAntitheticGiftView() override;
  void OnSelectItem(int k);
  void OnClickOneBtn();
  void OnClickAllBtn();
  SelectGoldenAntitheticGiftCell* GetChoiceCell(int k) const;
  int GetSelected() const { return selected_; }
  // The first pending choice's position, 0 when none.
  static int PendingChoice(const BsGoldenAntitheticState& s);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::array<engine::RefPtr<SelectGoldenAntitheticGiftCell>, kChoices> cells_{};
  int selected_ = 0;
};
