#pragma once
#include "game/common/base_controller.h"

class MovieGuideCtrl : public BaseController {
 public:
  MovieGuideCtrl();
  ~MovieGuideCtrl() override;

  static MovieGuideCtrl* Instance;

  // Plays the movie guide of that id when none is playing (there are none yet).
  void StartGuide(int /*guide_id*/) {}
};
