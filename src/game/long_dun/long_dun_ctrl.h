#pragma once
#include "game/common/base_controller.h"

class LongDunCtrl : public BaseController {
 public:
  LongDunCtrl();
  ~LongDunCtrl() override;

  static LongDunCtrl* Instance;
};
