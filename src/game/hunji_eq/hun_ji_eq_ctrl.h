#pragma once
// The super-soul equipment positions: the unlock rule of their window, the red dot of
// claimable achievements on locked positions, and the super-soul and protect windows.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/hunji_eq/hun_ji_eq_data.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class HunJiEqView;
class HunJiProtectView;

class HunJiEqCtrl : public BaseController, public Singleton<HunJiEqCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HunJiEqCtrl]:Attempt to create singleton twice!";
  // The number of super-soul equipment positions.
  static constexpr int kPositions = 8;

  HunJiEqCtrl();
  ~HunJiEqCtrl() override;
  // While any position is still locked.
  bool IsShowHunJiEqBtn() const;
  // 1 when the window may open and a locked position has a claimable achievement.
  int GetRemindNum(std::string_view name) const;

  HunJiEqView* GetView() const { return view_.get(); }
  HunJiProtectView* GetProtectView() const { return protect_view_.get(); }

 private:
  void UpdateIcon() const;

  std::unique_ptr<HunJiEqData> data_;
  ViewPtr<HunJiEqView> view_;
  ViewPtr<HunJiProtectView> protect_view_;
  ScopedNotify attr_token_;
};
