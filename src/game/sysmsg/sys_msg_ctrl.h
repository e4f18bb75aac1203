#pragma once
#include "game/common/base_controller.h"

class SysMsgCtrl : public BaseController {
 public:
  SysMsgCtrl();
  ~SysMsgCtrl() override;

  static SysMsgCtrl* Instance;
};
