#pragma once
// The storage tab's tier-range option: a caption button in the option list.
#include <string>

#include "engine/text.h"
#include "game/common/base_render.h"

// One tier range of the leader's clearing: what the option shows, the caption once chosen, and
// the tiers sent ({0, 0}: every tier).
struct GuildStorageChoice {
  std::string btnText;
  std::string text;
  int from = 0, to = 0;
};

class ChoiceItemRender : public BaseRender {
 public:
  static constexpr double kW = 110, kH = 50;
  const char* Kind() const override { return "ChoiceItemRender"; }
  engine::Text* GetLabel() const { return label_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> label_;
};
