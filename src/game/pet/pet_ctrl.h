#pragma once
#include "game/common/base_controller.h"

class PetCtrl : public BaseController {
 public:
  PetCtrl();
  ~PetCtrl() override;

  static PetCtrl* Instance;
};
