#pragma once
// The achievement list cell and the achievement group button.
#include <string>

#include <nlohmann/json.hpp>

#include "game/achieve/achieve_data.h"
#include "game/common/layout_cell.h"

// A group button's record.
struct AchieveGroupBtn {
  std::string name;
  int type = 0;     // the group number
  int min_num = 0;  // 1 while the group has something to claim
};

class AchieveRender : public LayoutCell {
 public:
  explicit AchieveRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 100}) {}
  const char* Kind() const override { return "AchieveRender"; }
  void OnClickClaim();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class BtnRender : public LayoutCell {
 public:
  explicit BtnRender(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 80}) {}
  const char* Kind() const override { return "BtnRender"; }
  // The red flag and the count of claimable achievements only.
  void SetRemindFlag();
  // The group's finished, unclaimed achievements shown (parent finished).
  static int ClaimableCount(int group);

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
};
