#pragma once
#include "game/common/base_controller.h"

class LimitGiftBagCtrl : public BaseController {
 public:
  LimitGiftBagCtrl();
  ~LimitGiftBagCtrl() override;

  static LimitGiftBagCtrl* Instance;
};
