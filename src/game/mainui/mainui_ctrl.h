#pragma once
#include "game/common/base_controller.h"

class MainuiCtrl : public BaseController {
 public:
  MainuiCtrl();
  ~MainuiCtrl() override;

  static MainuiCtrl* Instance;
};
