#pragma once
// The level red packets' window: a five-column grid of packets by level with their amounts and
// claim pictures, the role's level, the yuan received out of the total, and the claim records.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/level_red_bag/level_red_bag_data.h"

// One packet of the grid: its table row and the state the server stored for it.
struct LevelRedBagCellRow {
  int level = 0;
  int awardMoney = 0;
  int state = 0;
  bool operator==(const LevelRedBagCellRow&) const = default;
};

class LevelRedBagCell : public LayoutCell {
 public:
  static constexpr int kEffect = 9;
  explicit LevelRedBagCell(nlohmann::json layout) : LayoutCell(std::move(layout), {140, 130}) {}
  const char* Kind() const override { return "LevelRedBagCell"; }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  // The claim picture's touch: claims the cell's packet, whatever its state.
  void OnClickLing();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::AnimSprite> effect_;
};

class LevelRedBagRecordCell : public LayoutCell {
 public:
  explicit LevelRedBagRecordCell(nlohmann::json layout) : LayoutCell(std::move(layout), {600, 30}) {}
  const char* Kind() const override { return "LevelRedBagRecordCell"; }
  // The record's line: another player's name, escaped, and the item's name.
  static std::string RecordText(const LevelRedBagRecord& r);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class LevelRedBagView : public XuiBaseView {
 public:
  static constexpr int kColumns = 5;

  LevelRedBagView();
  ~LevelRedBagView() override;

  void UpdateRedBagList();
  void UpdataLevelText();
  GridScroll* GetGrid() const { return red_bag_list_.get(); }
  ListView* GetRecordList() const { return record_list_.get(); }
  // The packet the grid scrolls to: the first claimable, else the first not reached; nothing
  // when every packet is claimed.
  static std::optional<int> ScrollTarget(const std::vector<int>& states, std::size_t packets);
  // The packet the last refresh scrolled to.
  std::optional<int> GetScrolledTo() const { return scrolled_to_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<GridScroll> red_bag_list_;
  std::unique_ptr<ListView> record_list_;
  std::optional<int> scrolled_to_;
  EventHandle data_evt_ = 0;
  EventHandle attr_evt_ = 0;
};
