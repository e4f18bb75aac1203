#pragma once
// The battle royale's match windows: the collapsible equipment panel (the best item the bag has
// reported per slot since the panel opened) and the result window (place, kills, score, and a
// ten-second button that returns to the enrolment window, enrolling again while entries last).
#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

struct ChiJiEquipEntry {
  int item_id = 0;
  int index = 0;  // slot 1..8
  int level = 0;  // 1..3
};

class CrossChiJiEquipView : public XuiBaseView {
 public:
  static constexpr int kSlots = 8;
  static constexpr int kCollapseEffect = 67;

  // The ClientChJiEquipCfg entry of an item; nothing for an item outside the table or a row
  // whose slot is outside 1..8.
  static std::optional<ChiJiEquipEntry> Entry(int item_id);

  CrossChiJiEquipView();
  ~CrossChiJiEquipView() override;

  // The entry shown in a slot (1..8), if any.
  std::optional<ChiJiEquipEntry> Shown(int slot) const;
  BaseCell* GetCell(int slot) const;
  bool IsCollapsed() const { return collapsed_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnBagChange(const BagItemChange& change);
  void Collapse(bool collapse);

  std::array<engine::RefPtr<BaseCell>, kSlots> cells_{};
  std::array<engine::RefPtr<engine::Text>, kSlots> levels_{};
  std::map<int, ChiJiEquipEntry> best_;
  engine::RefPtr<engine::AnimSprite> effect_;
  ScopedNotify bag_notify_;
  bool collapsed_ = true;
};

class CrossChiJiResultView : public XuiBaseView {
 public:
  static constexpr int kScoreItem = 10100;
  static constexpr int kSeconds = 10;

  CrossChiJiResultView();
  ~CrossChiJiResultView() override;

  // Seconds the button shows now; 0 once the count has run out.
  int SecondsLeft() const { return kSeconds - ticks_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void OnConfirm();
  void OnCloseBtn();

  int ticks_ = 0;
  TimerHandle timer_;
  engine::RefPtr<BaseCell> cell_;
};
