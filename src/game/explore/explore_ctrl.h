#pragma once
#include "game/common/base_controller.h"

class ExploreCtrl : public BaseController {
 public:
  ExploreCtrl();
  ~ExploreCtrl() override;

  static ExploreCtrl* Instance;
};
