#pragma once
#include "game/common/base_controller.h"

class SkillCtrl : public BaseController {
 public:
  SkillCtrl();
  ~SkillCtrl() override;

  static SkillCtrl* Instance;
};
