#pragma once
// The buy-back window's cells: the tab buttons, one cell class per list tab, the log row and
// the suit popup's item row. None draws a selection frame.
#include <optional>
#include <string>

#include "game/bag/decompose/decompose_ctrl.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/diamonds_recovery/diamonds_recovery_ctrl.h"
#include "game/diamonds_recovery/diamonds_recovery_data.h"

// Rows of the list tabs.
struct RecoveryEqRow {  // tab 1
  int index = 0;
  int itemId = 0;
  UseTimeInfo useData;
  std::vector<AwardRecord> awards;
};
struct RecoveryItemRow {  // tabs 2 and 3
  const RecycleEntry* entry = nullptr;
  int type = 0;  // use-count type: 2 or 3
};
struct RecoveryBossRow {  // tab 5
  RecoveryBoss config;
};
struct RecoveryBtnRow {
  std::string name;
  int index = 0;
};

namespace diamonds_recovery {
// The band of the three-band order: 0 can be handed in now, 1 open but not in the bag, 2 used up.
int Band(const UseTimeInfo& use, bool in_bag);
// The boss line of a tab-5 cell: the monster's name without digits, then its tier's title.
std::string BossName(int monster_id, const std::optional<std::string>& scene_name);
// The title of a tier: its text in brackets without a final "BOSS" (tier 1102 keeps it); empty
// for a tier without a text.
std::string BossTitle(int tier);
// The award text: the count followed by the money name of its type.
std::string AwardText(const AwardRecord& award);
// An item name in its quality colour, as rich text.
std::string ColouredItemName(int item_id);
}  // namespace diamonds_recovery

class DiamondsRecoveryCellBase : public LayoutCell {
 public:
  using LayoutCell::LayoutCell;

 protected:
  void CreateSelectEffect() override {}
  // An item cell over the named pane of the template.
  void AddItemCell(std::string_view pane);
  engine::RefPtr<BaseCell> cell_;
};

class DiamondsRecoveryEqCell : public DiamondsRecoveryCellBase {
 public:
  explicit DiamondsRecoveryEqCell(nlohmann::json layout) : DiamondsRecoveryCellBase(std::move(layout), {280, 250}) {}
  const char* Kind() const override { return "DiamondsRecoveryEqCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// Tab 2 (circle false) and tab 3 (circle true).
class DiamondsRecoveryOneCell : public DiamondsRecoveryCellBase {
 public:
  DiamondsRecoveryOneCell(nlohmann::json layout, bool circle)
      : DiamondsRecoveryCellBase(std::move(layout), {280, 250}), circle_(circle) {}
  const char* Kind() const override { return "DiamondsRecoveryOneCell"; }
  void OnClickOneBtn();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  bool circle_ = false;
};

class DiamondsRecoveryTaoZhuanCell : public DiamondsRecoveryCellBase {
 public:
  explicit DiamondsRecoveryTaoZhuanCell(nlohmann::json layout)
      : DiamondsRecoveryCellBase(std::move(layout), {840, 75}) {}
  const char* Kind() const override { return "DiamondsRecoveryTaoZhuanCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class DiamondsRecoveryBossCell : public DiamondsRecoveryCellBase {
 public:
  explicit DiamondsRecoveryBossCell(nlohmann::json layout) : DiamondsRecoveryCellBase(std::move(layout), {840, 75}) {}
  const char* Kind() const override { return "DiamondsRecoveryBossCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
};

class DiamondsRecoveryLogCell : public DiamondsRecoveryCellBase {
 public:
  explicit DiamondsRecoveryLogCell(nlohmann::json layout) : DiamondsRecoveryCellBase(std::move(layout), {840, 75}) {}
  const char* Kind() const override { return "DiamondsRecoveryLogCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
};

class DiamondsRecoveryBtnCell : public DiamondsRecoveryCellBase {
 public:
  explicit DiamondsRecoveryBtnCell(nlohmann::json layout) : DiamondsRecoveryCellBase(std::move(layout), {180, 60}) {}
  const char* Kind() const override { return "DiamondsRecoveryBtnCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
};

class DiamondsRecoveryTaoZhuangNameCell : public DiamondsRecoveryCellBase {
 public:
  explicit DiamondsRecoveryTaoZhuangNameCell(nlohmann::json layout)
      : DiamondsRecoveryCellBase(std::move(layout), {240, 41}) {}
  const char* Kind() const override { return "DiamondsRecoveryTaoZhuangNameCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
};
