#pragma once
// The item cell of horizontal award strips: an item cell without a selection highlight.
#include "game/common/base_cell.h"

class OperateGiveGiftAwarRender : public BaseCell {
 public:
  const char* Kind() const override { return "OperateGiveGiftAwarRender"; }

 protected:
  void CreateSelectEffect() override {}
};
