#pragma once
#include "game/common/base_controller.h"

class SuperMemberCtrl : public BaseController {
 public:
  SuperMemberCtrl();
  ~SuperMemberCtrl() override;

  static SuperMemberCtrl* Instance;
};
