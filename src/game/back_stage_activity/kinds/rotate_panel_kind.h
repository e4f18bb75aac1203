#pragma once
// The rotate panel's turns and sectors; the activity hub shows its page.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsRotatePanelKind : public ActKindBase {
 public:
  explicit BsRotatePanelKind(BackStageActivityData& model) : model_(model) {}

  struct RotatePanelCfgInfo {
    std::int64_t first_refe_cost = 0;
    std::int64_t refresh_cost_add = 0;
    std::int64_t refe_add_base_cnt = 0;
    std::int64_t per_cnt_need_gold = 0;
    std::map<int, ItemDataWrapper> icons_bag;  // by configured position, from 1
  };
  // A prize in shown order with its sector's state (1 taken).
  struct RotatePanelPrize {
    int idx = 0;
    ItemDataWrapper item;
    int state = 0;
  };
  void InitRotatePanelAwardCfgInfo();
  void SetRotatePanelAwardData(const BsRotatePanelData& d);
  // Fires ROTATE_PANEL_AWARD_BEGIN_ROTATE (a turn granted) or ROTATE_PANEL_RESULT_BACK itself.
  void UpdateRotatePanelAwardData(const BsRotatePanelResult& r);
  std::vector<RotatePanelPrize> GetRotatePanelAwardCfgInfo() const;
  const ItemDataWrapper* GetRotatePanelOneAwardCfg(int idx) const;
  std::string GetRotatePanelTipTxt();
  // The pointer's target becomes the shown position of the prize; a position outside the sectors
  // changes nothing (logged once).
  void SetRotatePanelAwardTargetIdx(int idx);
  int GetRotatePanelTurnTargetIdx() const { return rotate_panel_target_idx; }
  // 0 without data; the first price while refreshes per step are 0 or less (logged once).
  std::int64_t GetRotatePanelRefreNeedMoney();
  bool IsRotatePanelAwardNeedRemind() const { return rotate_panel_award_cfg_info && own_can_rotate_cnt > 0; }
  int GetRotatePanelCanRotateCnt() const { return own_can_rotate_cnt; }
  void ClearRotatePanelAwardData() {}
  std::optional<RotatePanelCfgInfo> rotate_panel_award_cfg_info;
  std::optional<BsRotatePanelData> rotate_panel_award_data;
  int own_can_rotate_cnt = 0;
  int rotate_panel_target_idx = 0;

 private:
  BackStageActivityData& model_;
};
