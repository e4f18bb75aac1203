#pragma once
#include "game/common/base_controller.h"

class BrowseCtrl : public BaseController {
 public:
  BrowseCtrl();
  ~BrowseCtrl() override;

  static BrowseCtrl* Instance;
};
