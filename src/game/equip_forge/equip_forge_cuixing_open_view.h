#pragma once
// The star-quench opening pop-up: a looping effect over the page that any tap dismisses. It has
// no window name; its owner builds and opens it.
#include "engine/anim_sprite.h"
#include "game/common/xui_base_view.h"

class EquipForgeCuiXingOpenView : public XuiBaseView {
 public:
  static constexpr int kEffect = 69;

  EquipForgeCuiXingOpenView();
  ~EquipForgeCuiXingOpenView() override;
  engine::AnimSprite* GetEffect() const { return effect_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  engine::RefPtr<engine::AnimSprite> effect_;
};
