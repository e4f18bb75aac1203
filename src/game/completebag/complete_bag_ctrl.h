#pragma once
#include "game/common/base_controller.h"

class CompleteBagCtrl : public BaseController {
 public:
  CompleteBagCtrl();
  ~CompleteBagCtrl() override;

  static CompleteBagCtrl* Instance;
};
