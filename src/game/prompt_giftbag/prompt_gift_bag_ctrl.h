#pragma once
#include "game/common/base_controller.h"

class PromptGiftBagCtrl : public BaseController {
 public:
  PromptGiftBagCtrl();
  ~PromptGiftBagCtrl() override;

  static PromptGiftBagCtrl* Instance;
};
