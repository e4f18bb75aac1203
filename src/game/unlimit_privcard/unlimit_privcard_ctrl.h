#pragma once
#include "game/common/base_controller.h"

class UnlimitPrivcardCtrl : public BaseController {
 public:
  UnlimitPrivcardCtrl();
  ~UnlimitPrivcardCtrl() override;

  static UnlimitPrivcardCtrl* Instance;
};
