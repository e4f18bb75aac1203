#pragma once
#include "game/common/base_controller.h"

class MapCtrl : public BaseController {
 public:
  MapCtrl();
  ~MapCtrl() override;

  static MapCtrl* Instance;
};
