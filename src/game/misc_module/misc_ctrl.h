#pragma once
#include "game/common/base_controller.h"

class MiscCtrl : public BaseController {
 public:
  MiscCtrl();
  ~MiscCtrl() override;

  static MiscCtrl* Instance;
};
