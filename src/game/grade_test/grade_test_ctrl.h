#pragma once
#include "game/common/base_controller.h"

class GradeTestCtrl : public BaseController {
 public:
  GradeTestCtrl();
  ~GradeTestCtrl() override;

  static GradeTestCtrl* Instance;
};
