#pragma once
#include "game/common/base_controller.h"

class ZhuangShengCtrl : public BaseController {
 public:
  ZhuangShengCtrl();
  ~ZhuangShengCtrl() override;

  static ZhuangShengCtrl* Instance;
};
