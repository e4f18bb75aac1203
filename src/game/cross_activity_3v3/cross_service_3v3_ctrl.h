#pragma once
#include "game/common/base_controller.h"

class CrossService3v3Ctrl : public BaseController {
 public:
  CrossService3v3Ctrl();
  ~CrossService3v3Ctrl() override;

  static CrossService3v3Ctrl* Instance;
};
