#pragma once
// While the patrol boss can be sought, a glowing button over the scene that sends the player to it.
#include "engine/anim_sprite.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class XunChengBossView : public XuiBaseView {
 public:
  static constexpr double kEffectScale = 0.74;
  static constexpr double kEffectFrame = 0.15;
  XunChengBossView();
  ~XunChengBossView() override;
  engine::AnimSprite* GetEffect() const { return effect_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // Binds the state, applies it and asks for a fresh one: at each opening, so a pane reopened
  // before its release keeps following.
  void Follow();
  void ApplyState();
  ScopedBinding state_binding_;
  engine::RefPtr<engine::AnimSprite> effect_;
};
