#pragma once
// The nation war's named tab button, also used as a plain tab by other windows. As data a plain
// text shows in `btnName`; a tab record also lights `readPosPic` from the gift checks (tab 1 the
// union and winner's gifts, any other the personal gift). While selected the selection background
// shows and the name turns gold.
#include <string>

#include "game/common/layout_cell.h"

struct FengShanWarfareTab {
  int index = 0;
  std::string btnText;
};

class FengShanWarfareBtnCell : public LayoutCell {
 public:
  static constexpr const char* kSelected = "ffe38c";
  static constexpr const char* kNormal = "877a69";
  explicit FengShanWarfareBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {160, 56}) {}
  const char* Kind() const override { return "FengShanWarfareBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;
};
