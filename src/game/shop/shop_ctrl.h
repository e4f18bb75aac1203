#pragma once
#include "game/common/base_controller.h"

class ShopCtrl : public BaseController {
 public:
  ShopCtrl();
  ~ShopCtrl() override;

  static ShopCtrl* Instance;
};
