#pragma once
#include "game/common/base_controller.h"

class OtherCtrl : public BaseController {
 public:
  OtherCtrl();
  ~OtherCtrl() override;

  static OtherCtrl* Instance;
};
