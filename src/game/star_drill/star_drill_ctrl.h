#pragma once
#include "game/common/base_controller.h"

class StarDrillCtrl : public BaseController {
 public:
  StarDrillCtrl();
  ~StarDrillCtrl() override;

  static StarDrillCtrl* Instance;
};
