#pragma once
#include "game/common/base_controller.h"

class WingCtrl : public BaseController {
 public:
  WingCtrl();
  ~WingCtrl() override;

  static WingCtrl* Instance;
};
