#pragma once
#include "game/common/base_controller.h"

class UnlimitExploreCtrl : public BaseController {
 public:
  UnlimitExploreCtrl();
  ~UnlimitExploreCtrl() override;

  static UnlimitExploreCtrl* Instance;
};
