#pragma once
#include "game/common/base_controller.h"

class OpenServiceAcitivityCtrl : public BaseController {
 public:
  OpenServiceAcitivityCtrl();
  ~OpenServiceAcitivityCtrl() override;

  static OpenServiceAcitivityCtrl* Instance;
};
