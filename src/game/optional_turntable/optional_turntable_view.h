#pragma once
// The turntable's window: the wheel of ten chosen prizes with its turning pointer, the draw and
// skip buttons, the cost lines, the jump to the privilege cards, and the selection panel where
// the prizes are picked grade by grade and confirmed in a pop-up.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/optional_turntable/optional_turntable_cells.h"
#include "runtime/timer_quest.h"

class OptionalTurntableView : public XuiBaseView {
 public:
  static constexpr int kSlots = 10;
  static constexpr double kSlotDeg = 36;
  static constexpr double kTick = 0.05;
  static constexpr int kBlinks = 6;

  struct ShowEntry {
    int level_type = 0;
    int award_idx = 0;
    int award_state = 0;
    std::optional<AwardRecord> show_award;
  };

  OptionalTurntableView();
  ~OptionalTurntableView() override;

  // The wait before the next spin step at the pointer's angle `now` on the way to `target`.
  // Inline: the spin asks it on every step.
  static double GetNextCdTime(double now, double target) {
    if (now == 0 || now == target) return 0.05;
    const double r = target - now;
    if (r >= 1800) return 0;
    if (r >= 360) return 0.1;
    return 0.3;
  }

  void OnDataChange();
  void UpdateConsume();
  void UpdatePanel();
  void UpdataPrivcardRemind();
  void UpdataCanSelectData();
  void CountSelectNum(int grade);
  void ClearShowItem();
  // Starts a spin to `slot` (0 when the result named no entry); `turns` defaults to 3..6 drawn.
  void PlayEff(int slot, std::optional<int> turns = std::nullopt);
  // One step of the spin at time `t` (seconds, growing from call to call).
  void FlushTime(double t);

  void ClickBtnStartSelect();
  void ClickBtnStartDraw();
  void ClickBtnStopDraw();
  void ClickBtnClose();
  void ClickBtnFlush();
  void ClickBtnSure();
  void ClickAlertBtnClose();
  void ClickBtnReset();
  void ClickBtnAlertSure();
  void ClickJumpPrivcard();

  const std::vector<ShowEntry>& GetShowDataList() const { return show_data_list_; }
  OptionalTurntableCell* GetShowCell(int slot) const {
    return slot >= 1 && slot <= kSlots ? show_cell_[static_cast<std::size_t>(slot) - 1].get() : nullptr;
  }
  BaseCell* GetAlertCell(int i) const {
    return i >= 1 && i <= kSlots ? alert_show_cell_[static_cast<std::size_t>(i) - 1].get() : nullptr;
  }
  ListView* GetSelectList(int grade) const {
    return grade >= 1 && grade <= 4 ? select_lists_[static_cast<std::size_t>(grade) - 1].get() : nullptr;
  }
  Alert* GetFlushAlert() const { return flush_alert_.get(); }
  bool IsPlayEff() const { return is_play_eff_; }
  bool NeedPlayEff() const { return need_play_eff_; }
  double GetNowDeg() const { return now_deg_; }
  double GetTargetDeg() const { return target_deg_; }
  double GetNextTimeNum() const { return next_time_num_; }
  int GetScaleEffNum() const { return scale_eff_num_; }
  bool HasSpinTimer() const { return spin_timer_.Active(); }
  engine::AnimSprite* GetPrivcardEffect() const { return privcard_eff_.get(); }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitPage();
  void InitEvent();
  void OnGiftChange();
  void EndSpin();
  int SelectState() const;

  std::vector<ShowEntry> show_data_list_;
  std::array<engine::RefPtr<OptionalTurntableCell>, kSlots> show_cell_;
  std::array<engine::RefPtr<BaseCell>, kSlots> alert_show_cell_;
  std::array<std::unique_ptr<ListView>, 4> select_lists_;
  bool is_play_eff_ = false;
  bool need_play_eff_ = false;
  double now_deg_ = 0;
  double target_deg_ = 0;
  double next_time_num_ = 0;
  int scale_eff_num_ = 0;
  TimerHandle spin_timer_;
  // The pointer, looked up once: the spin turns it on every step.
  engine::RefPtr<engine::Node> turn_pic_;
  ViewPtr<Alert> flush_alert_;
  engine::RefPtr<engine::AnimSprite> privcard_eff_;
  std::vector<EventHandle> events_;
};
