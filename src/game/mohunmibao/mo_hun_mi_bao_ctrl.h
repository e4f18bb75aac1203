#pragma once
#include "game/common/base_controller.h"

class MoHunMiBaoCtrl : public BaseController {
 public:
  MoHunMiBaoCtrl();
  ~MoHunMiBaoCtrl() override;

  static MoHunMiBaoCtrl* Instance;
};
