#pragma once
// The worship tree: the tree record with its dropped slot, the capped record lists and the
// awards of the last worship or shake. The data set fires the kind's own events.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsWorshipTreeKind : public ActKindBase {
 public:
  explicit BsWorshipTreeKind(BackStageActivityData& model) : model_(model) {}

  static constexpr int kWorshipTreeRecordCap = 50;
  static constexpr int kWorshipTreeSlots = 10;
  void SetWorshipTreeData(const BsWorshipTreeData& d);
  void UpdateWorshipTreeData(const BsWorshipTreeResult& r);
  bool IsWorshipTreeNeedRemind() const { return worship_tree_info && worship_tree_info->my_shake_cnt > 0; }
  // The own records and the awards to show outlive the act.
  void ClearWorshipTreeData() { worship_tree_info.reset(); }
  const nlohmann::json* GetWorshipTreeCfg() const;
  const std::optional<BsWorshipTreeRec>& GetWorshipTreeData() const { return worship_tree_info; }
  const std::optional<std::vector<BsWorshipRow>>& GetWorshipTreeMyRecord() const { return worship_tree_my_record_list; }
  const std::vector<BsWorshipRow>& GetWorshipTreeGetAwards() const { return worship_get_awards; }
  void EmptyWorshipTreeGetAwards() { worship_get_awards.clear(); }
  // The slot the last record dropped (lowest), 0 when none.
  int GetWorshipTreeCurI() const { return worship_tree_cur_i; }
  std::optional<BsWorshipTreeRec> worship_tree_info;
  std::optional<std::vector<BsWorshipRow>> worship_tree_my_record_list;
  std::vector<BsWorshipRow> worship_get_awards;
  int worship_tree_cur_i = 0;

 private:
  BackStageActivityData& model_;
};
