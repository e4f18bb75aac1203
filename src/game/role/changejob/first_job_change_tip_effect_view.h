#pragma once
// Presents the three new-skill cards of a granted first job change over a looping effect; a
// tap after a card's entrance advances, and after the third card (or 15 s without a tap) the
// window gives way to the job-change awards.
#include "engine/anim_sprite.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class FirstJobChangeTipEffectView : public XuiBaseView {
 public:
  static constexpr int kSteps = 3;
  static constexpr int kEffectId = 69;
  static constexpr double kEntranceSeconds = 0.3;
  static constexpr double kAutoCloseSeconds = 15;

  FirstJobChangeTipEffectView();

  int GetStep() const { return step_; }
  bool IsPlaying() const { return playing_; }
  bool IsAutoCloseArmed() const { return auto_close_.Active(); }
  void OnClickRealRootNode();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateItemList();
  void InitAction();
  void PlayAction();
  void ShowCardImages();
  void AutoClose();
  void StartAutoClose();
  void CloseAndShowAwards();

  int step_ = 1;
  bool playing_ = true;
  TimerHandle auto_close_;
  engine::Node* card_ = nullptr;
  engine::RefPtr<engine::AnimSprite> effect_;
};
