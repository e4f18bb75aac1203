#pragma once
// The battle royale's enrolment window: score tier, the day's entries with the purchase, the
// enrol or cancel button, the queue and its start countdown, and the three-by-three map of the
// nine drop ranges (numbered column by column) with its drop list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class Alert;

// One row of the drop list: a range's name.
class ChiJiDropNameCell : public LayoutCell {
 public:
  explicit ChiJiDropNameCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {250, 39}) {}
  const char* Kind() const override { return "ChiJiDropNameCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
};

class ChiJiView : public XuiBaseView {
 public:
  static constexpr double kColumnStep = 208;
  static constexpr double kRowStep = 159;

  struct EnrolButton {
    std::string title;
    bool enabled = false;
  };
  // The enrol button by the battle royale's enrol state.
  static EnrolButton Button(int state);
  // The range under a touch that ends at (x, y) in the map's own space; nothing outside it.
  static std::optional<int> RangeAt(double x, double y, double width, double height);
  // The tier name of a step score: the first `Awards` row holding it, else `ZanWu`.
  static std::string TierName(std::int64_t score);
  // Entries left, over the fixed six.
  static std::string NumText(int have) { return std::to_string(have) + "/6"; }

  ChiJiView();
  ~ChiJiView() override;

  // Shows the range of the controller's record (list row, name, marker, cover tiles).
  void SetDropRangeData();
  Alert* GetBuyAlert() const { return buy_alert_.get(); }
  ListView* GetDropList() const { return drop_list_.get(); }
  bool CountdownRunning() const { return timer_.Active(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushTier();
  void FlushMain();
  void FlushEnrol();
  void OnGo();
  void BuyFlow();
  void PickRange(int range);
  void OnMapTouch(XuiTouchEventType type, const engine::Touch& touch);
  void ShowDropList(bool open);
  void Tick();

  int djs_left_ = 0;
  TimerHandle timer_;
  ViewPtr<Alert> buy_alert_;
  std::vector<engine::RefPtr<BaseCell>> award_cells_;
  std::unique_ptr<ListView> drop_list_;
  engine::Vec2 marker_start_{};
  ScopedBinding main_binding_, enrol_binding_, range_binding_;
  ScopedNotify attr_notify_;
};
