#pragma once
// A tutorial guide that only waits (one pause of 20 s), for tests about what a running guide
// holds back: the guide table stays replaced while the object lives.
#include <memory>

#include <nlohmann/json.hpp>

#include "game/guide/client_guide_types.h"
#include "game/guide/guide_ctrl.h"
#include "support/harness.h"
#include "support/scoped_named_table.h"

namespace test_support {

class WaitingGuide {
 public:
  // Starts it; IsFuncGuideing answers true from the next frame.
  explicit WaitingGuide(Harness& h) {
    const nlohmann::json g = {
        {"id", kId},
        {"max_level", 300},
        {"check_conditions", nlohmann::json::array({{{"type", 3}, {"op", 3}, {"id", 99999}}})},
        {"steps", nlohmann::json::array({{{"type", ClientGuideStepType::DelayDoNxt}, {"time", 20}}})}};
    guides_.Set(std::make_shared<const nlohmann::json>(nlohmann::json::array({g})));
    if (GuideCtrl::Instance) GuideCtrl::Instance->TestGuide(kId);
    h.Step();
  }

 private:
  static constexpr int kId = 70;
  ScopedNamedTable guides_{"ClientGuideCfg"};
};

}  // namespace test_support
