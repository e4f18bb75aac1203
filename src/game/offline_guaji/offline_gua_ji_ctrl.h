/*
 * Declares the controller that owns both the offline reward's model and its window.
 */
#pragma once
// The offline reward window's owner; it registers no message yet.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/offline_guaji/offline_gua_ji_data.h"
#include "runtime/singleton_slot.h"

class OfflineGuaJiView;

class OfflineGuaJiCtrl : public BaseController, public Singleton<OfflineGuaJiCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OfflineGuaJiCtrl]:Attempt to create singleton twice!";

  OfflineGuaJiCtrl();
  ~OfflineGuaJiCtrl() override;

  // An empty hook: calling it changes nothing.
  void OnRecvMainRoleInfo() {}
  OfflineGuaJiView* GetView() const { return view_.get(); }

 private:
  // Declared before view_, so the model is built first and destroyed last.
  std::unique_ptr<OfflineGuaJiData> data_ = std::make_unique<OfflineGuaJiData>();
  ViewPtr<OfflineGuaJiView> view_;
};
