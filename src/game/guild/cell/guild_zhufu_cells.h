#pragma once
// One attribute line of the blessing page: name and value, the value green on the next level.
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"

struct GuildZhuFuAttrLine {
  std::string type_str;
  std::string value_str;
  bool isShowUp = false;
};

// The lines of an attribute list for a profession; the blessing tables hold no profession of
// their own, so every attribute applies. Empty for a missing list.
std::vector<GuildZhuFuAttrLine> GuildZhuFuAttrLines(const std::vector<AttrRecord>* attrs, int prof, bool up);

class GuildZhuFuAttrCell : public BaseRender {
 public:
  static constexpr double kW = 200, kH = 28, kTextX = 90;
  const char* Kind() const override { return "GuildZhuFuAttrCell"; }
  static std::string LineText(const GuildZhuFuAttrLine& line);
  engine::RichText* GetText() const { return text_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> text_;
};
