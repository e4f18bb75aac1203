#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"

OpenServiceAcitivityCtrl::OpenServiceAcitivityCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<OpenServiceAcitivityData>();
}

OpenServiceAcitivityCtrl::~OpenServiceAcitivityCtrl() = default;
