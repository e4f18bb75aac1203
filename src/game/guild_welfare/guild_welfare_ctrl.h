#pragma once
#include "game/common/base_controller.h"

class GuildWelfareCtrl : public BaseController {
 public:
  GuildWelfareCtrl();
  ~GuildWelfareCtrl() override;

  static GuildWelfareCtrl* Instance;
};
