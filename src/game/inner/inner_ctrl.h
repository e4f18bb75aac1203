#pragma once
#include "game/common/base_controller.h"

class InnerCtrl : public BaseController {
 public:
  InnerCtrl();
  ~InnerCtrl() override;

  static InnerCtrl* Instance;
};
