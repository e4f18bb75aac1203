#pragma once
#include "game/common/base_controller.h"

class CrossActivityMoJingWuShuangCtrl : public BaseController {
 public:
  CrossActivityMoJingWuShuangCtrl();
  ~CrossActivityMoJingWuShuangCtrl() override;

  static CrossActivityMoJingWuShuangCtrl* Instance;
};
