// The buff tip of a boss: its buff states as rows of the buff tip.
#include "engine/log.h"
#include "game/boss/boss_head_cfg.h"
#include "game/common/res_path.h"
#include "game/tips/buff_tip.h"
#include "game/tips/tips_ctrl.h"

bool TipsCtrl::OpenMonsterBuffTip(const std::vector<std::vector<BossBuffState>>& lists) {
  std::vector<BuffTipRow> rows;
  for (const std::vector<BossBuffState>& list : lists) {
    for (const BossBuffState& state : list) {
      BuffTipRow row;
      row.group = state.id;
      row.name = state.name;
      row.icon = ResPath::GetBuff(state.icon);
      row.left = state.desc;
      rows.push_back(std::move(row));
    }
  }
  if (rows.empty()) {
    Log("TipsCtrl:OpenMonsterBuffTip no state to show");
    return false;
  }
  return ShowBuffTipRows(rows);
}
