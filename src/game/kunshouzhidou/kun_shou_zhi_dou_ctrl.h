#pragma once
#include "game/common/base_controller.h"

class KunShouZhiDouCtrl : public BaseController {
 public:
  KunShouZhiDouCtrl();
  ~KunShouZhiDouCtrl() override;

  static KunShouZhiDouCtrl* Instance;
};
