#pragma once
#include "game/common/base_controller.h"

class KillBossRecordCtrl : public BaseController {
 public:
  KillBossRecordCtrl();
  ~KillBossRecordCtrl() override;

  static KillBossRecordCtrl* Instance;
};
