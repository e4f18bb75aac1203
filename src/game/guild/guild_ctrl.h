#pragma once
#include "game/common/base_controller.h"

class GuildCtrl : public BaseController {
 public:
  GuildCtrl();
  ~GuildCtrl() override;

  static GuildCtrl* Instance;
};
