#pragma once
#include "game/common/base_controller.h"

class WelfareCtrl : public BaseController {
 public:
  WelfareCtrl();
  ~WelfareCtrl() override;

  static WelfareCtrl* Instance;
};
