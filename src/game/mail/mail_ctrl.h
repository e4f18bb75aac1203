#pragma once
#include "game/common/base_controller.h"

class MailCtrl : public BaseController {
 public:
  MailCtrl();
  ~MailCtrl() override;

  static MailCtrl* Instance;
};
