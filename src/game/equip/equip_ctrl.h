#pragma once
#include "game/common/base_controller.h"

class EquipCtrl : public BaseController {
 public:
  EquipCtrl();
  ~EquipCtrl() override;

  static EquipCtrl* Instance;
};
