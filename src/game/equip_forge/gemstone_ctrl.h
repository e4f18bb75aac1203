#pragma once
#include "game/common/base_controller.h"

class GemstoneCtrl : public BaseController {
 public:
  GemstoneCtrl();
  ~GemstoneCtrl() override;

  static GemstoneCtrl* Instance;
};
