#pragma once
#include "game/common/base_controller.h"

class LevelRefineCtrl : public BaseController {
 public:
  LevelRefineCtrl();
  ~LevelRefineCtrl() override;

  static LevelRefineCtrl* Instance;
};
