#pragma once
#include "game/common/base_controller.h"

class RankingListCtrl : public BaseController {
 public:
  RankingListCtrl();
  ~RankingListCtrl() override;

  static RankingListCtrl* Instance;
};
