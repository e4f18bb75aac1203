#pragma once
// One attribute line of the blessing page: name and value, the value green on the next level.
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/common/base_render.h"
#include "game/common/common_data_manager.h"

struct GuildZhuFuAttrLine {
  std::string type_str;
  std::string value_str;
  bool isShowUp = false;
};

// The lines of the attributes of a list that apply to a profession (those of no profession and
// those of it). Empty for a missing list.
std::vector<GuildZhuFuAttrLine> GuildZhuFuAttrLines(const std::vector<CfgAttr>* attrs, int prof, bool up);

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
