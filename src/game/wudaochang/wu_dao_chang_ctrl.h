#pragma once
#include "game/common/base_controller.h"

class WuDaoChangCtrl : public BaseController {
 public:
  WuDaoChangCtrl();
  ~WuDaoChangCtrl() override;

  static WuDaoChangCtrl* Instance;
};
