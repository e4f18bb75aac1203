#pragma once
#include "game/common/base_controller.h"

class LoginController : public BaseController {
 public:
  LoginController();
  ~LoginController() override;

  void StartLogin();

  static LoginController* Instance;
};
