#pragma once
#include "game/common/base_controller.h"

class BagCtrl : public BaseController {
 public:
  BagCtrl();
  ~BagCtrl() override;

  static BagCtrl* Instance;
};
