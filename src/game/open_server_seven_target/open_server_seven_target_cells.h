#pragma once
// The seven-day targets' cells: a target row (name, progress, its first award, claim or go) and a
// point box along the bar (its award, stamps, hint and points).
#include <memory>
#include <optional>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/open_server_seven_target/open_server_seven_target_data.h"

class OpenServerSevenTargetItem : public LayoutCell {
 public:
  explicit OpenServerSevenTargetItem(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 100}) {}
  const char* Kind() const override { return "OpenServerSevenTargetItem"; }
  engine::Node* Part(std::string_view name) const { return IsBuilt() ? FindNode(name) : nullptr; }
  static constexpr double kAwardGap = 10;
  ListView* AwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnGetReward();
  void OnClickBtnGo();
  std::unique_ptr<ListView> awards_;
};

// A box's data: its table entry and the state the server sent, if any.
struct SevenTargetBox {
  int index = 0;  // from 1
  int point = 0;
  std::vector<AwardRecord> award;
  std::optional<int> state;
};

class SevenTargetBoxRender : public LayoutCell {
 public:
  static constexpr double kBarWidth = 430;
  // The x of a box of `point` on a bar whose top is `top`; nothing for a bar without a top.
  static std::optional<double> BoxX(int point, int top);

  SevenTargetBoxRender(nlohmann::json layout, int top) : LayoutCell(std::move(layout), {90, 110}), top_(top) {}
  const char* Kind() const override { return "SevenTargetBoxRender"; }
  engine::Node* Part(std::string_view name) const { return IsBuilt() ? FindNode(name) : nullptr; }
  BaseCell* AwardCell() const { return cell_.get(); }
  void OnBoxClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  int top_;
  engine::RefPtr<BaseCell> cell_;
};
