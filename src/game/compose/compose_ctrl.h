#pragma once
#include "game/common/base_controller.h"

class ComposeCtrl : public BaseController {
 public:
  ComposeCtrl();
  ~ComposeCtrl() override;

  static ComposeCtrl* Instance;
};
