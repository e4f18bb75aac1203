#pragma once
#include "game/common/base_controller.h"

class ManyPeoplePkCtrl : public BaseController {
 public:
  ManyPeoplePkCtrl();
  ~ManyPeoplePkCtrl() override;

  static ManyPeoplePkCtrl* Instance;
};
