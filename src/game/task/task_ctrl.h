#pragma once
#include "game/common/base_controller.h"

class TaskCtrl : public BaseController {
 public:
  TaskCtrl();
  ~TaskCtrl() override;

  static TaskCtrl* Instance;
};
