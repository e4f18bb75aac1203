#pragma once
#include "game/common/base_controller.h"

class GuideCtrl : public BaseController {
 public:
  GuideCtrl();
  ~GuideCtrl() override;

  static GuideCtrl* Instance;
};
