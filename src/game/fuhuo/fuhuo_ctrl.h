#pragma once
#include "game/common/base_controller.h"

class FuhuoCtrl : public BaseController {
 public:
  FuhuoCtrl();
  ~FuhuoCtrl() override;

  static FuhuoCtrl* Instance;
};
