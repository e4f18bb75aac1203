#pragma once
// One gift bag of the overlord road's gift-bag list: its name and first award's icon, the red
// dot while its reward waits, greyed with the fetched mark once fetched.
#include "game/ba_fu_road/ba_fu_gift_cfg.h"
#include "game/common/layout_cell.h"

struct BaFuGiftBagItem {
  OverlordGiftRow row;
  int state = 0;  // 0 not bought, 1 bought with the reward waiting, 2 fetched
};

class BaFuGiftBagRender : public LayoutCell {
 public:
  explicit BaFuGiftBagRender(nlohmann::json layout) : LayoutCell(std::move(layout), {150, 170}) {}
  const char* Kind() const override { return "BaFuGiftBagRender"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}
};
