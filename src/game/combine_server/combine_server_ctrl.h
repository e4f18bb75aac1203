#pragma once
#include "game/common/base_controller.h"

class CombineServerCtrl : public BaseController {
 public:
  CombineServerCtrl();
  ~CombineServerCtrl() override;

  static CombineServerCtrl* Instance;
};
