#pragma once
// The nation war's named tab button: a plain text as data shows in `btnName`; while selected the
// selection background shows and the name turns gold.
#include <string>

#include "game/common/layout_cell.h"

class FengShanWarfareBtnCell : public LayoutCell {
 public:
  static constexpr const char* kSelected = "ffe38c";
  static constexpr const char* kNormal = "877a69";
  explicit FengShanWarfareBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {160, 56}) {}
  const char* Kind() const override { return "FengShanWarfareBtnCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override;
};
