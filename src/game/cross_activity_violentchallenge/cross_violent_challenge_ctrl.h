#pragma once
#include "game/common/base_controller.h"

class CrossViolentChallengeCtrl : public BaseController {
 public:
  CrossViolentChallengeCtrl();
  ~CrossViolentChallengeCtrl() override;

  static CrossViolentChallengeCtrl* Instance;
};
