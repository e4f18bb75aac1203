#pragma once
#include "game/common/base_controller.h"

class CrossServiceZongHengDaLuCtrl : public BaseController {
 public:
  CrossServiceZongHengDaLuCtrl();
  ~CrossServiceZongHengDaLuCtrl() override;

  static CrossServiceZongHengDaLuCtrl* Instance;
};
