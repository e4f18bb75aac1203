#pragma once
#include "game/common/base_controller.h"

class JuXinTaiCtrl : public BaseController {
 public:
  JuXinTaiCtrl();
  ~JuXinTaiCtrl() override;

  static JuXinTaiCtrl* Instance;
};
