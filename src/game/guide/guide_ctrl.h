#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class FunOpen;

class GuideCtrl : public BaseController, public Singleton<GuideCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GuideCtrl] attempt to create singleton twice!";

  // Lends the window base its arrow closing while this is the instance.
  GuideCtrl();
  ~GuideCtrl() override;

  // Closes the task-window arrow overlay when it is open (there is none yet).
  void CloseGuideTaskWndView() {}
  // Starts the guide of that id at once; an id without a guide does nothing (none yet).
  void TestGuide(int /*guide_id*/) {}
  // Whether a tutorial guide runs.
  bool IsFuncGuideing() const { return false; }

 private:
  std::unique_ptr<FunOpen> fun_open_;
};
