#pragma once
#include "game/common/base_controller.h"

class FengShanWarfareCtrl : public BaseController {
 public:
  FengShanWarfareCtrl();
  ~FengShanWarfareCtrl() override;

  static FengShanWarfareCtrl* Instance;
};
