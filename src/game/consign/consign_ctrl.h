#pragma once
#include "game/common/base_controller.h"

class ConsignCtrl : public BaseController {
 public:
  ConsignCtrl();
  ~ConsignCtrl() override;

  static ConsignCtrl* Instance;
};
