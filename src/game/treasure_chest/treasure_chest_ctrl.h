#pragma once
#include "game/common/base_controller.h"

class TreasureChestCtrl : public BaseController {
 public:
  TreasureChestCtrl();
  ~TreasureChestCtrl() override;

  static TreasureChestCtrl* Instance;
};
