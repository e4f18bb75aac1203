#pragma once
// The help window and the open-server line of the last SCServerTime (TimeCtrl handles the same
// message for the clock).
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/help/help_data.h"
#include "runtime/singleton_slot.h"

class HelpView;
class SCServerTime;

class HelpCtrl : public BaseController, public Singleton<HelpCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HelpCtrl]:Attempt to create singleton twice!";

  HelpCtrl();
  ~HelpCtrl() override;

  void OnServerTime(const SCServerTime& msg);
  HelpView* GetView() const { return view_.get(); }

 private:
  std::unique_ptr<HelpData> data_;
  ViewPtr<HelpView> view_;
};
