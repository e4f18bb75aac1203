#pragma once
#include "game/common/base_controller.h"

class TipsCtrl : public BaseController {
 public:
  TipsCtrl();
  ~TipsCtrl() override;

  static TipsCtrl* Instance;
};
