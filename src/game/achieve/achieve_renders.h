#pragma once
// The achievement list cell and the achievement group button.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/achieve/achieve_data.h"
#include "game/common/layout_cell.h"

namespace achieve_ui {
// Whether the role's circle and level reach the group's requirement (none without a record).
bool IsGroupOpen(int group);
// The requirement as the locked button and the refused selection show it.
std::string GroupCondText(int group);
}  // namespace achieve_ui

// A group button's record.
struct AchieveGroupBtn {
  std::string name;
  int type = 0;     // the group number
  int min_num = 0;  // 1 while the group has something to claim
};

namespace achieve_ui {
// The buttons of groups 1..k+1 (k the unlocked groups; all groups once every one is unlocked, at
// most `max_groups`), one before any state; something to claim first, then by group.
std::vector<AchieveGroupBtn> BuildGroupButtons(int max_groups);
}  // namespace achieve_ui

class AchieveRender : public LayoutCell {
 public:
  explicit AchieveRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 100}) {}
  const char* Kind() const override { return "AchieveRender"; }
  void OnClickClaim();
  // The claim button, for the tutorial.
  engine::Node* GetGuideView();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class BtnRender : public LayoutCell {
 public:
  explicit BtnRender(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 80}) {}
  const char* Kind() const override { return "BtnRender"; }
  // The red flag and the count of claimable achievements only.
  void SetRemindFlag();
  // The background painting of the button at a list position: 1 to 4 in turn.
  static int BgNumber(int position);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};
