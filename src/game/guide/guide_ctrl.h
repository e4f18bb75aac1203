#pragma once
#include "game/common/base_controller.h"

class GuideCtrl : public BaseController {
 public:
  GuideCtrl();
  ~GuideCtrl() override;

  static GuideCtrl* Instance;

  // Closes the task-window arrow overlay when it is open (there is none yet).
  void CloseGuideTaskWndView() {}
  // Starts the guide of that id at once; an id without a guide does nothing (none yet).
  void TestGuide(int /*guide_id*/) {}
  // Whether a tutorial guide runs.
  bool IsFuncGuideing() const { return false; }
};
