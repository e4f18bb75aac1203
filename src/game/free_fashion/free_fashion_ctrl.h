#pragma once
#include "game/common/base_controller.h"

class FreeFashionCtrl : public BaseController {
 public:
  FreeFashionCtrl();
  ~FreeFashionCtrl() override;

  static FreeFashionCtrl* Instance;
};
