#pragma once
#include "game/common/base_controller.h"

class SpaceLandCtrl : public BaseController {
 public:
  SpaceLandCtrl();
  ~SpaceLandCtrl() override;

  static SpaceLandCtrl* Instance;
};
