#pragma once
#include "game/common/base_controller.h"

class ShangJinZhanLingCtrl : public BaseController {
 public:
  ShangJinZhanLingCtrl();
  ~ShangJinZhanLingCtrl() override;

  static ShangJinZhanLingCtrl* Instance;
};
