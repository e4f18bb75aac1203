// The dream-dragon boss's red dot, from the server's time of day.
#include "game/operate_activity/kinds/dream_dragon_boss_kind.h"

#include "game/common/remind_name.h"
#include "game/operate_activity/operate_activity_data.h"

// The clock is read on each call and nothing is stored: 57600 still lights the dot, 57601 does
// not.
bool OpDreamDragonBossKind::IsDreamDragonBossRemind() { return IsDreamDragonTime(model_.ShortTime()); }

void RegisterDreamDragonBossSets(OperateActivityData& data) {
  auto& k = data.Kind<OpDreamDragonBossKind>();
  // The row has no set, update or event, since the answer depends on the time alone and not on
  // server data.
  data.RegisterRow(OPERATE_ACTIVITY_ID::DREAM_DRAGON_BOSS, {.remind = [&k](int) { return k.IsDreamDragonBossRemind(); },
                                                            .remind_name = RemindName::OpActDreamDragonBoss,
                                                            .names = "dream dragon boss"});
}
