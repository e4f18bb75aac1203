#pragma once
#include "game/common/base_controller.h"

class MyDicCtrl : public BaseController {
 public:
  MyDicCtrl();
  ~MyDicCtrl() override;

  static MyDicCtrl* Instance;
};
