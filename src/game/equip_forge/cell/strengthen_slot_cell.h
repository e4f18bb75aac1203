#pragma once
// One position of the strengthen ring: "+level" over the picture of the position's equipment
// type. Named "stren_slot_<pos>" so the walks can read it.
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "game/common/base_render.h"
#include "game/equip/equip_slot.h"

class StrengthenSlotCell : public BaseRender {
 public:
  static constexpr double kSize = 80;
  explicit StrengthenSlotCell(int pos);
  int GetPos() const { return pos_; }
  // Plays the UI effect once over the cell, stopping what it played before.
  void PlayEffect(int effect_id);
  void SetImgFlagVis(bool) {}
  engine::Text* GetLevelText() const { return lv_text_.get(); }
  engine::ImageView* GetTypePic() const { return type_pic_.get(); }
  const char* Kind() const override { return "StrengthenSlotCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnCleanup() override;

 private:
  int pos_ = 0;
  engine::RefPtr<engine::ImageView> type_pic_;
  engine::RefPtr<engine::Text> lv_text_;
  engine::RefPtr<engine::AnimSprite> effect_;
};
