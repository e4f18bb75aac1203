#pragma once
// The job-change confirmation: the alert layout with a label that may carry rich-text markup
// (job names and the skill change, all from our own tables).
#include "game/common/alert.h"

class AlertChangeJob : public Alert {
 protected:
  void ShowLabel(engine::RichText* rich, const std::string& text) override;
};
