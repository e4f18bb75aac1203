#pragma once
#include "game/common/base_controller.h"

class TitleCtrl : public BaseController {
 public:
  TitleCtrl();
  ~TitleCtrl() override;

  static TitleCtrl* Instance;
};
