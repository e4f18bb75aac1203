#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "runtime/singleton_slot.h"

class OpenServiceAcitivityCtrl : public BaseController,
                                 public Singleton<OpenServiceAcitivityCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServiceAcitivityCtrl]:Attempt to create singleton twice!";

  OpenServiceAcitivityCtrl();
  ~OpenServiceAcitivityCtrl() override;

 private:
  std::unique_ptr<OpenServiceAcitivityData> data_;
};
