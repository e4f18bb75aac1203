#pragma once
#include "game/common/base_controller.h"

class HelpCtrl : public BaseController {
 public:
  HelpCtrl();
  ~HelpCtrl() override;

  static HelpCtrl* Instance;
};
