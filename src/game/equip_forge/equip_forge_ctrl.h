#pragma once
#include "game/common/base_controller.h"

class EquipForgeCtrl : public BaseController {
 public:
  EquipForgeCtrl();
  ~EquipForgeCtrl() override;

  static EquipForgeCtrl* Instance;
};
