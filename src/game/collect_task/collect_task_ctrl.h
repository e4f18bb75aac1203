#pragma once
#include "game/common/base_controller.h"

class CollectTaskCtrl : public BaseController {
 public:
  CollectTaskCtrl();
  ~CollectTaskCtrl() override;

  static CollectTaskCtrl* Instance;
};
