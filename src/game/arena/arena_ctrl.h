#pragma once
#include "game/common/base_controller.h"

class ArenaCtrl : public BaseController {
 public:
  ArenaCtrl();
  ~ArenaCtrl() override;

  static ArenaCtrl* Instance;
};
