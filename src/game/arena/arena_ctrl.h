#pragma once
// The arena, as far as the honour window needs it: the window's creation and teardown and the
// arena's red dot, which stays 0 until the arena itself is built.
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class HonorView;

class ArenaCtrl : public BaseController, public Singleton<ArenaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ArenaCtrl] Attemp to create a singleton twice !";
  ArenaCtrl();
  ~ArenaCtrl() override;
  HonorView* GetHonorView() const { return honor_view_.get(); }

 private:
  ViewPtr<HonorView> honor_view_;
};
