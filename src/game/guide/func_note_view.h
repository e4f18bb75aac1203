#pragma once
// The pop-up that announces a newly opened function for a few seconds, then flies into the HUD
// button of that function and remembers the announcement.
#include <optional>

#include "engine/anim_sprite.h"
#include "game/common/xui_base_view.h"
#include "game/guide/func_note_data.h"
#include "runtime/timer_quest.h"

class FuncNoteTrigger;

class FuncNoteView : public XuiBaseView {
 public:
  static constexpr double kShowSeconds = 5;
  static constexpr double kFlyMoveSeconds = 0.75;
  static constexpr double kFlyScaleSeconds = 0.85;

  FuncNoteView();

  // One pending entry becomes the current one, or the window closes when none is left.
  void ShowNext();
  // A tap or the timer: flies the current entry into its button.
  void OnCloseHandler() override;
  const std::optional<FuncNoteCfg>& GetCurrent() const { return current_; }
  bool IsFlying() const { return is_flying_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Finish();

  std::optional<FuncNoteCfg> current_;
  bool is_flying_ = false;
  engine::Vec2 root_pos_;
  engine::RefPtr<engine::AnimSprite> effect_;
  TimerHandle close_timer_;
};
