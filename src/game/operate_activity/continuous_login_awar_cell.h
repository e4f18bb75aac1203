#pragma once
// The item cell of the login strips, shared by the operated and the back-stage login pages: the
// item of a LoginAwardItem with its special quality effect on top, and no selection highlight.
// A cell without data draws nothing new.
#include "engine/anim_sprite.h"
#include "game/common/base_cell.h"
#include "game/operate_activity/login_award_item.h"

class ContinuousLoginAwarCell : public BaseCell {
 public:
  void SetData(const LoginAwardItem& item) { BaseRender::SetData(std::any(item)); }
  const LoginAwardItem* GetLoginItem() const { return GetDataAs<LoginAwardItem>(); }

  // The effect shown over the item; 0 removes it.
  void SetQualityEffect(int effect_id);
  int GetQualityEffectId() const { return effect_id_; }
  engine::AnimSprite* GetQualityEffect() const { return effect_.get(); }

  const char* Kind() const override { return "ContinuousLoginAwarCell"; }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::AnimSprite> effect_;
  int effect_id_ = 0;
};
