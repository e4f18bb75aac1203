#pragma once
// One sprite-vein position (14-25): the worn star spirit's icon, or the empty slot's picture, and
// the position's own red dot. Named "sprv_slot_<pos>".
#include "engine/widgets.h"
#include "game/common/base_render.h"

class SpriteVeinSlotCell : public BaseRender {
 public:
  static constexpr double kSize = 80;
  explicit SpriteVeinSlotCell(int pos, engine::Size size = {kSize, kSize});
  int GetPos() const { return pos_; }
  // The red dot alone (bag changes).
  void SetRemindVis();
  engine::ImageView* GetIcon() const { return icon_.get(); }
  engine::ImageView* GetRemind() const { return remind_.get(); }
  const char* Kind() const override { return "SpriteVeinSlotCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  int pos_ = 0;
  engine::RefPtr<engine::ImageView> icon_;
  engine::RefPtr<engine::ImageView> remind_;
};
