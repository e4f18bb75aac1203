#pragma once
// The dice board: the board awards by lap, read from its configuration when it arrives; the
// player's dice, laps, cell and lap chests; rolls, purchases and chest fetches.
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsRichManKind : public ActKindBase {
 public:
  explicit BsRichManKind(BackStageActivityData& model) : model_(model) {}

  void InitRichManShowAwardCfgMap();
  void SetRichManData(const BsRichManData& d);
  void UpdateRichManData(const BsRichManResult& r);
  bool IsRichManNeedRemind() const;
  void ClearRichManData() {}  // the record outlives the act
  const std::optional<BsRichManRec>& GetRichManData() const { return richman_data_; }
  // circleGridNum entries: the awards of the shown lap's cells (empty entries where none).
  std::vector<std::shared_ptr<const ItemDataWrapper>> GetRichManShowAwards() const;
  std::shared_ptr<const ItemDataWrapper> GetRichManGotAwardCfg(int circle, int pos) const;
  int GetRichManMaxCircle() const { return richman_max_circle > 0 ? richman_max_circle : 5; }
  int GetRichManDiceNum() const { return richman_cur_num_.value_or(1); }
  std::optional<std::vector<int>> GetRichManCircleAwardState() const;
  std::optional<nlohmann::json> GetRichmanCircleAwardsCfg() const;

  int richman_max_circle = 0;
  BsRichManShowAwards richman_showaward_cfg_map;

 private:
  BackStageActivityData& model_;
  std::optional<BsRichManRec> richman_data_;
  // Built by the first non-empty configuration; a board without award groups is built too.
  bool richman_map_built_ = false;
  std::optional<int> richman_cur_num_;
};
