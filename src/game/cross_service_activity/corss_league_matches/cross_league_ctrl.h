#pragma once
#include "game/common/base_controller.h"

class CrossLeagueCtrl : public BaseController {
 public:
  CrossLeagueCtrl();
  ~CrossLeagueCtrl() override;

  static CrossLeagueCtrl* Instance;
};
