#pragma once
#include "game/common/base_controller.h"

class GoddessBlessingCtrl : public BaseController {
 public:
  GoddessBlessingCtrl();
  ~GoddessBlessingCtrl() override;

  static GoddessBlessingCtrl* Instance;
};
