#pragma once
#include "game/common/base_controller.h"

class MovieGuideCtrl : public BaseController {
 public:
  MovieGuideCtrl();
  ~MovieGuideCtrl() override;

  static MovieGuideCtrl* Instance;
};
