#pragma once
#include "game/common/base_controller.h"

class SettingCtrl : public BaseController {
 public:
  SettingCtrl();
  ~SettingCtrl() override;

  static SettingCtrl* Instance;
};
