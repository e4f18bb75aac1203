#pragma once
#include "game/common/base_controller.h"

class VorlanZhanLingCtrl : public BaseController {
 public:
  VorlanZhanLingCtrl();
  ~VorlanZhanLingCtrl() override;

  static VorlanZhanLingCtrl* Instance;
};
