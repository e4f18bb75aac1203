#pragma once
#include "game/common/base_controller.h"

class SmallGiftCtrl : public BaseController {
 public:
  SmallGiftCtrl();
  ~SmallGiftCtrl() override;

  static SmallGiftCtrl* Instance;
};
