/*
 * Maps an NPC in a scene to the window it opens. The fixed NPC is tested first, then those whose
 * id and scene depend on the player's camp, and the first match wins.
 */
#include "game/task/npc_windows.h"

#include <cstdint>
#include <utility>

#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/mainui/mainui_cross_cfg.h"

namespace {
// The battle-royale NPC of the cross-server hall, the same for every camp.
constexpr int kChiJiNpc = 147;
constexpr int kChiJiScene = 198;
}  // namespace

std::optional<std::string_view> NpcWindowOf(int scene_id, int npc_id) {
  // Both numbers must match: NPC 147 in a scene other than 198 goes on to the camp checks.
  if (npc_id == kChiJiNpc && scene_id == kChiJiScene) return ViewName::ChiJiView;
  const std::int64_t camp = zhdl_cfg::PlayerCamp();
  const std::pair<std::string_view, std::string_view> camp_npcs[] = {
      {CrossZongHengDaLuNpcCfg::fengshantaiNpc, ViewName::FengShanWarfareView},
      {CrossZongHengDaLuNpcCfg::wujinshilianNpc, ViewName::CrossServerEndlessTrainView},
      {CrossZongHengDaLuNpcCfg::shuijingNpc, ViewName::ManyPeoplePkView},
  };
  // A list without an entry for the camp is skipped, and the search continues with the next.
  for (const auto& [list, window] : camp_npcs)
    if (const std::optional<NpcLocator> npc = CrossZongHengDaLuNpcCfg::ForCamp(list, camp);
        npc && npc->npcId == npc_id && npc->sceneId == scene_id)
      return window;
  if (const std::optional<zhdl_cfg::MiningNpc> ore = zhdl_cfg::MiningNpcOf(camp);
      ore && ore->npcId == npc_id && ore->npcPos.sceneId == scene_id)
    return ViewName::ZhongHengDaLuNpcUploadView;
  // An empty result tells the caller that this NPC opens no window.
  return std::nullopt;
}
