#pragma once
#include "game/common/base_controller.h"

class EquipGodCtrl : public BaseController {
 public:
  EquipGodCtrl();
  ~EquipGodCtrl() override;

  static EquipGodCtrl* Instance;
};
