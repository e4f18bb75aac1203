#pragma once
#include "game/common/base_controller.h"

class OperateActivityCtrl : public BaseController {
 public:
  OperateActivityCtrl();
  ~OperateActivityCtrl() override;

  static OperateActivityCtrl* Instance;
};
