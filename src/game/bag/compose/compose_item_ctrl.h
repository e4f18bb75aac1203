#pragma once
#include "game/common/base_controller.h"

class ComposeItemCtrl : public BaseController {
 public:
  ComposeItemCtrl();
  ~ComposeItemCtrl() override;

  static ComposeItemCtrl* Instance;
};
