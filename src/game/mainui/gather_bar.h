#pragma once
// The gather progress bar: opened when gathering starts, it fills over the given seconds and
// hides when full.
#include "engine/widgets.h"
#include "game/mainui/timed_fill.h"

class GatherBar {
 public:
  GatherBar() = default;
  ~GatherBar() { DeleteMe(); }
  GatherBar(const GatherBar&) = delete;
  GatherBar& operator=(const GatherBar&) = delete;

  void Open();
  void Close();
  void SetGatherTime(double seconds);
  void DeleteMe();

  bool IsOpen() const { return root_ && root_->IsVisible(); }
  // 0 .. 100.
  double GetPercent() const { return bar_ ? bar_->GetPercent() : 0; }

 private:
  void Build();

  engine::RefPtr<engine::Layout> root_;
  engine::RefPtr<engine::LoadingBar> bar_;
  TimedFill fill_;
};
