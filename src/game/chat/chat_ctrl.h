#pragma once
#include "game/common/base_controller.h"

class ChatCtrl : public BaseController {
 public:
  ChatCtrl();
  ~ChatCtrl() override;

  static ChatCtrl* Instance;
};
