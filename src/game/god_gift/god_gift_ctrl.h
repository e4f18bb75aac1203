#pragma once
#include "game/common/base_controller.h"

class GodGiftCtrl : public BaseController {
 public:
  GodGiftCtrl();
  ~GodGiftCtrl() override;

  static GodGiftCtrl* Instance;
};
