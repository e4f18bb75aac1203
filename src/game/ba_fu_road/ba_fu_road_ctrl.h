#pragma once
#include "game/common/base_controller.h"

class BaFuRoadCtrl : public BaseController {
 public:
  BaFuRoadCtrl();
  ~BaFuRoadCtrl() override;

  static BaFuRoadCtrl* Instance;
};
