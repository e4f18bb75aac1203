#pragma once
#include "game/common/base_controller.h"

class OfflineGuaJiCtrl : public BaseController {
 public:
  OfflineGuaJiCtrl();
  ~OfflineGuaJiCtrl() override;

  static OfflineGuaJiCtrl* Instance;
};
