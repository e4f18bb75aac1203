#pragma once
// The god-equipment suit tip: the current suit level with its attributes and the next level
// with the pieces it still needs ("myself": the player's own suit).
#include <string>

#include "game/common/xui_base_view.h"

class SuitTip : public XuiBaseView {
 public:
  SuitTip();
  ~SuitTip() override;

 protected:
  void OnFlush(const nlohmann::json& param_t, int tab) override;
};

// The tip's two texts: the current level's block and the next level's.
struct SuitTipTexts {
  std::string cur;
  std::string nxt;
};
SuitTipTexts MakeOwnSuitTipTexts();
