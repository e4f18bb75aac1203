#pragma once
#include "game/common/base_controller.h"

class LevelRedBagCtrl : public BaseController {
 public:
  LevelRedBagCtrl();
  ~LevelRedBagCtrl() override;

  static LevelRedBagCtrl* Instance;
};
