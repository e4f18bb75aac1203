#pragma once
// The time-space land's window: a carousel of the three lands with the open land in front, the
// front land's rewards, the free-time countdown or the entry cost, and the enter button.
#include <array>
#include <optional>

#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

// One land card: its painting and its open stamp.
class SpaceTopCell : public LayoutCell {
 public:
  explicit SpaceTopCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {190, 240}) {}
  const char* Kind() const override { return "SpaceTopCell"; }
  int index = 0;      // its slot, 1 left .. 3 right
  int dataIndex = 0;  // its land
  bool is_open = false;
  void SetLand(int land);
  void SetOpen(bool open);

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void CreateSelectEffect() override {}
};

class SpaceLandView : public XuiBaseView {
 public:
  static constexpr std::array<engine::Vec2, 3> cellPos{{{27, 88}, {220, 55}, {446, 88}}};
  static constexpr std::array<double, 3> cellScale{0.9, 1.1, 0.9};
  static constexpr double kSwipe = 50;
  static constexpr double kTurnTime = 0.3;
  static constexpr int kAwardCells = 6;

  // Lands in the left, centre and right slots with `land` in front (0 and 4 count as 1).
  static std::array<int, 3> Arrangement(int land);

  SpaceLandView();
  ~SpaceLandView() override;

  void OnDataChange();
  // +1 turns every card one slot to the right, -1 to the left.
  void Rotate(int direction);
  int CentreLand() const;
  SpaceTopCell* CardInSlot(int slot) const;
  BaseCell* GetAwardCell(int k) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void UpdatePanel();
  void Tick();
  void OnTouch(XuiTouchEventType type, const engine::Touch& touch);
  void Place(bool animate);

  std::array<engine::RefPtr<SpaceTopCell>, 3> show_cell{};
  std::array<engine::RefPtr<BaseCell>, kAwardCells> award_cell{};
  std::optional<int> cdTime;
  TimerHandle timer;
  bool isMouseDown = false;
  bool turned_ = false;
  engine::Vec2 startPos{};
};
