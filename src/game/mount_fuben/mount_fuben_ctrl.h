#pragma once
#include "game/common/base_controller.h"

class MountFubenCtrl : public BaseController {
 public:
  MountFubenCtrl();
  ~MountFubenCtrl() override;

  static MountFubenCtrl* Instance;
};
