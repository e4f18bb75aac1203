#pragma once
// One wing-equipment piece of a wing: its piece number and step. Until the wing feature draws
// pieces, the cell shows the step as a number.
#include "engine/text.h"
#include "game/common/base_render.h"

struct WingEquipCellData {
  int type = 0;        // piece 1 to 4
  int step_index = 0;  // 0: not worn
};

class WingEquipCell : public BaseRender {
 public:
  static constexpr double kSize = 80;
  const char* Kind() const override { return "WingEquipCell"; }
  engine::Text* GetStepText() const { return step_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> step_;
};
