// The boss hunter's monster rows and the ancient temple's row; the other boss activities are
// kind classes of their own.
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"

namespace ID = OPERATE_ACTIVITY_ID;

// ---- Boss hunter ----

const nlohmann::json* OperateActivityData::GetBossHunterBossCfg(int group) const {
  const OperateActCfg* cfg = GetActCfgByActID(ID::BOSS_HUNTER);
  if (!cfg || group < 1) return nullptr;
  return operact::At(operact::List(cfg->config.get(), "Monsters"), static_cast<std::size_t>(group));
}

void RegisterBossKindSets(OperateActivityData& data) {
  // Its counts are the spend score's.
  data.RegisterRow(ID::ACIENT_TEMPLE, {.names = "ancient temple"});
}
