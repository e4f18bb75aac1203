/*
 * Keeps the schedule's config and the server's data in separate optionals, and the slots and the
 * refresh price can be read only when both are there. The turns left and the target are stored as
 * plain numbers when a message arrives, so their getters work at any time and give 0 before that.
 */
#pragma once
// The rotate panel: its schedule's prices and items, the server's slots and the turns the
// charged money buys.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpRotatePanelKind : public ActKindBase {
 public:
  explicit OpRotatePanelKind(OperateActivityData& model) : model_(model) {}

  void InitRotatePanelAwardCfgInfo();
  void SetRotatePanelAwardData(const OperateActData& d);
  void UpdateRotatePanelAwardData(const OperateActResult& r);
  bool IsRotatePanelAwardNeedRemind();
  std::vector<RotatePanelSlotShow> GetRotatePanelAwardCfgInfo() const;
  std::int64_t GetRotatePanelRefreNeedMoney() const;
  std::string GetRotatePanelTipTxt() const;
  int GetRotatePanelOwnCnt() const { return own_can_rotate_cnt; }
  int GetRotatePanelTurnTargetIdx() const { return rotate_panel_target_idx; }
  // Changes the target alone and fires nothing; the update step calls it before it fires its own
  // events.
  void SetRotatePanelAwardTargetIdx(int entry);
  const std::optional<RotatePanelCfg>& GetRotatePanelCfg() const { return rotate_panel_award_cfg_info; }

 private:
  OperateActivityData& model_;
  std::optional<RotatePanelCfg> rotate_panel_award_cfg_info;
  std::optional<RotatePanelData> rotate_panel_award_data;
  // Whole turns paid for less the turns used. It is not held at zero, so readers test for above 0
  // and not for unequal to 0.
  int own_can_rotate_cnt = 0;
  // A position on the panel counted from 1; 0 means there is no target.
  int rotate_panel_target_idx = 0;
};

void RegisterRotatePanelSets(OperateActivityData& data);
