#pragma once
#include "game/common/base_controller.h"

class OptionalTurntableCtrl : public BaseController {
 public:
  OptionalTurntableCtrl();
  ~OptionalTurntableCtrl() override;

  static OptionalTurntableCtrl* Instance;
};
