/*
 * Declares the controller that owns the privilege card model and window.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/unlimit_privcard/unlimit_privcard_data.h"
#include "game/unlimit_privcard/unlimit_privcard_view.h"
#include "runtime/singleton_slot.h"

class UnlimitPrivcardCtrl : public BaseController,
                            public Singleton<UnlimitPrivcardCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[UnlimitPrivcardCtrl]:Attempt to create singleton twice!";
  UnlimitPrivcardCtrl();
  UnlimitPrivcardView* GetView() const { return view_.get(); }

 private:
  /* Created by its initializer, so the model exists before the constructor body makes the view.
     Being declared before view_, it is also destroyed after it. */
  std::unique_ptr<UnlimitPrivcardData> data_ = std::make_unique<UnlimitPrivcardData>();
  ViewPtr<UnlimitPrivcardView> view_;
};
