#pragma once
#include "game/common/base_controller.h"

class WangChengZhengBaCtrl : public BaseController {
 public:
  WangChengZhengBaCtrl();
  ~WangChengZhengBaCtrl() override;

  static WangChengZhengBaCtrl* Instance;
};
