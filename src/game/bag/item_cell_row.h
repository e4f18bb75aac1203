#pragma once
// A row of item cells in a cell template's pane, shown from the first for a list of awards; the
// reward and rank rows of many windows lay their items this way.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"

class ItemCellRow {
 public:
  // `count` hidden cells named `<prefix><n>` (from 1), `step` apart, all at `scale`.
  void Build(engine::Node* pane, int count, double step, const std::string& prefix, double scale = 1);
  // The first awards in the first cells, the rest hidden; nothing hides them all.
  void Show(const std::vector<AwardRecord>* awards);
  void Show(const std::vector<AwardRecord>& awards) { Show(&awards); }
  BaseCell* At(int i) const;  // from 1; null past the cells
  std::size_t size() const { return cells_.size(); }

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};
