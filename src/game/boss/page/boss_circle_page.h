/*
 * Pairs a selectable list of maps with a paged grid of bosses in one tab page, and declares two
 * cell kinds built from JSON layouts at fixed sizes. The page remembers its place in three fields:
 * a copy of the selected map entry, that row's index and the current grid page. The list, grid and
 * model are owned by the page, while the view and the model's parent node are plain pointers.
 */
#pragma once
// The circle-map page: one row per rebirth circle, the map's drops, cost and advanced boss, and a
// paged grid of its ordinary bosses.
#include <memory>
#include <optional>
#include <vector>

#include "game/boss/boss_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/tab_page.h"

class BossCircleRender : public LayoutCell {
 public:
  explicit BossCircleRender(nlohmann::json layout) : LayoutCell(std::move(layout), {240, 60}) {}
  const char* Kind() const override { return "BossCircleRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class CircleBossItemRender : public LayoutCell {
 public:
  explicit CircleBossItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {120, 120}) {}
  const char* Kind() const override { return "CircleBossItemRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // Selecting a boss item draws no frame; a map row has its own CreateSelectEffect.
  void CreateSelectEffect() override {}
};

class BossCirclePage : public TabPage {
 public:
  // With four a page, 9 ordinary bosses make LastPage 3, 8 make it 2, and 0 still gives 1.
  static constexpr int kPerPage = 4;
  static constexpr int kRewardCells = 7;
  static constexpr double kRewardStep = 100;
  ~BossCirclePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Pages of n ordinary bosses, four a page, at least one.
  static int LastPage(int ordinary);
  void OnLeft();
  void OnRight();
  void OnMove();
  int GetCurPage() const { return cur_page_; }
  int GetSelectIndex() const { return select_index_; }
  BaseGrid* GetGrid() const { return grid_.get(); }
  ListView* GetList() const { return list_.get(); }

 private:
  void SelectRow(const BossData::CircleMapEntry& entry, int index);
  void FlushBtn();
  void FlushView();
  int Ordinary() const;
  void MakeModel(double scale);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<ModelAnimate> model_;
  engine::Node* model_parent_ = nullptr;
  engine::Vec2 model_pos_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  // Empty at the start, so test it before use; it holds the entry by value, not a pointer into
  // BossData.
  std::optional<BossData::CircleMapEntry> selected_;
  int select_index_ = 1;
  int cur_page_ = 1;
  bool built_ = false;
};
