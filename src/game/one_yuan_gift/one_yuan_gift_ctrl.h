#pragma once
#include "game/common/base_controller.h"

class OneYuanGiftCtrl : public BaseController {
 public:
  OneYuanGiftCtrl();
  ~OneYuanGiftCtrl() override;

  static OneYuanGiftCtrl* Instance;
};
