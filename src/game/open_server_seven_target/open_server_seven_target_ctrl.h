#pragma once
#include "game/common/base_controller.h"

class OpenServerSevenTargetCtrl : public BaseController {
 public:
  OpenServerSevenTargetCtrl();
  ~OpenServerSevenTargetCtrl() override;

  static OpenServerSevenTargetCtrl* Instance;
};
