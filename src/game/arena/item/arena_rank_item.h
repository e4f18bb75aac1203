#pragma once
// A row of the arena ranking: place, name, stage, wins and the place's award items.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"

struct ArenaRankRow {
  int rank = 0;
  std::string name;
  int level = -1;  // -1: nobody holds the place
  std::string win_cnt;
};

class ArenaRankItem : public LayoutCell {
 public:
  static constexpr double kCellGap = 4;
  explicit ArenaRankItem(nlohmann::json layout) : LayoutCell(std::move(layout), {600, 90}) {}
  const char* Kind() const override { return "ArenaRankItem"; }
  ListView* GetAwardList() const { return award_list_.get(); }
  engine::Text* GetText(std::string_view name) const { return FindNode<engine::Text>(name); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> award_list_;
  double ph_x_ = 0, ph_y_ = 0, ph_w_ = 0, cell_w_ = 80;
};
