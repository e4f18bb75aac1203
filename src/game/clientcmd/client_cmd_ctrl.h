#pragma once
#include "game/common/base_controller.h"

class ClientCmdCtrl : public BaseController {
 public:
  ClientCmdCtrl();
  ~ClientCmdCtrl() override;

  static ClientCmdCtrl* Instance;
};
