#pragma once
#include "game/common/base_controller.h"

class ExchangeCtrl : public BaseController {
 public:
  ExchangeCtrl();
  ~ExchangeCtrl() override;

  static ExchangeCtrl* Instance;
};
