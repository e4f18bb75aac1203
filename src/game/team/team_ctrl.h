#pragma once
#include "game/common/base_controller.h"

class TeamCtrl : public BaseController {
 public:
  TeamCtrl();
  ~TeamCtrl() override;

  static TeamCtrl* Instance;
};
