#pragma once
#include "game/common/base_controller.h"

class SocietyCtrl : public BaseController {
 public:
  SocietyCtrl();
  ~SocietyCtrl() override;

  static SocietyCtrl* Instance;
};
