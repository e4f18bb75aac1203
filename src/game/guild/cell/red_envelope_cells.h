#pragma once
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "runtime/timer_quest.h"

// One envelope of the grid: sender, diamonds, the time left counting down, the claimed mark.
// The cell keeps the envelope's position and asks the model for its record on every tick, so a
// rebuilt list or a reused cell never counts through a stale record.
class RedEvelopItem : public BaseRender {
 public:
  static constexpr double kW = 250, kH = 110;
  const char* Kind() const override { return "RedEvelopItem"; }
  bool IsCounting() const { return quest_.Active(); }
  int GetPos() const { return pos_; }
  // One countdown step of d seconds (0 redraws).
  void FlushTime(std::int64_t d);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> txt_name_, txt_had_gold_, lbl_end_time_;
  engine::RefPtr<engine::Button> btn_check_;
  engine::RefPtr<engine::ImageView> img_flag_get_;
  int pos_ = 0;
  TimerHandle quest_;
};

// One envelope or grab record: the server's rich text.
class EnvelopeRecordListItem : public BaseRender {
 public:
  static constexpr double kW = 300, kH = 28;
  const char* Kind() const override { return "EnvelopeRecordListItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> rich_;
};
