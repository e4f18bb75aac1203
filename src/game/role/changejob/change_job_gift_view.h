#pragma once
// The job-change gift offer: packs with a price, a discount badge, a purchase limit and up to
// four awards, bought one at a time; the window closes once the offer runs out.
#include <array>
#include <memory>

#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class ChangeJobGiftItem : public LayoutCell {
 public:
  static constexpr int kCells = 4;
  static constexpr double kBadgePulse = 0.8;
  explicit ChangeJobGiftItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {300, 420}) {}
  const char* Kind() const override { return "ChangeJobGiftItem"; }
  void OnGoto();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::Node* badge_ = nullptr;
  engine::ImageView* discount_ = nullptr;
  engine::Button* btn_ = nullptr;
  std::array<engine::Node*, kCells> panels_{};
  std::array<engine::Vec2, kCells> panel_pos_{};
  std::array<engine::RefPtr<BaseCell>, kCells> cells_;
};

class ChangeJobGiftView : public XuiBaseView {
 public:
  ChangeJobGiftView();
  ~ChangeJobGiftView() override;
  ListView* GetList() const { return list_.get(); }
  bool IsCounting() const { return timer_.Active(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateViewElement();
  void InitEvent();
  void CountDownTime();
  void OnChangeDataBack();

  std::unique_ptr<ListView> list_;
  TimerHandle timer_;
  ScopedBinding gift_binding_;
};
