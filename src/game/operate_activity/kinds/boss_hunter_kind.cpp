// The boss hunter's record and the answers to its claims, lotteries and refreshes.
#include "game/operate_activity/kinds/boss_hunter_kind.h"

#include <algorithm>

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/status.h"

// Builds the new state aside and then replaces the old one whole, so groups absent from the record
// disappear. A record of another kind changes nothing.
void OpBossHunterKind::SetBossHunterData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kBossHunter) return;
  const OperateBossHunterData& s = d.boss_hunter();
  BossHunterState st;
  // The record's time is an offset from now; adding the present time turns it into a fixed moment
  // that needs no counting down.
  st.refresh_time = s.refresh_time() + Status::NowTime;
  st.type = s.type();
  // Keyed by group, so if a group comes twice the later entry replaces the earlier.
  for (const auto& g : s.info_list())
    st.info_list[g.group_idx()] = {g.idx(), g.state_1(), g.state_2(), g.normal_i(), g.extra_i(), g.extra_j()};
  boss_hunter_data = std::move(st);
}

void OpBossHunterKind::UpdateBossHunterData(const OperateActResult& r) {
  // A result only amends a record, so without one there is nothing to change.
  if (!boss_hunter_data || r.kind_case() != OperateActResult::kBossHunter) return;
  const OperateBossHunterResult& b = r.boss_hunter();
  // Stored before the group is looked up, so the type changes even when the group is unknown.
  boss_hunter_data->type = b.type();
  auto it = boss_hunter_data->info_list.find(b.group_idx());
  if (it == boss_hunter_data->info_list.end()) return;
  BossHunterGroup& g = it->second;
  // Types 1 and 2 bring new states for the same boss. Type 4 also replaces the boss index and the
  // other group fields. Any other type leaves the group as it is.
  if (b.type() == 1 || b.type() == 2) {
    g.state_1 = b.state_1();
    g.state_2 = b.state_2();
  } else if (b.type() == 4) {
    g.idx = b.bossindex();
    g.state_1 = b.state_1();
    g.state_2 = b.state_2();
    g.normal_i = b.normal_i();
    g.extra_i = b.extra_i();
    g.extra_j = b.extra_j();
  }
}

// Looks at state_1 alone; state_2 doesn't cause a reminder.
bool OpBossHunterKind::IsBossHunterRemind() {
  return boss_hunter_data && std::any_of(boss_hunter_data->info_list.begin(), boss_hunter_data->info_list.end(),
                                         [](const auto& g) { return g.second.state_1 == 1; });
}

// Gives nothing before the first record, so a caller can tell that from a real moment.
std::optional<double> OpBossHunterKind::GetBossHunterRefreshTime() const {
  if (!boss_hunter_data) return std::nullopt;
  return boss_hunter_data->refresh_time;
}

// The pointer leads into the stored record and is void once SetBossHunterData replaces it, so
// fetch it again after each record instead of keeping it.
const BossHunterGroup* OpBossHunterKind::GetBossHunterInfo(int group) const {
  if (!boss_hunter_data) return nullptr;
  auto it = boss_hunter_data->info_list.find(group);
  return it == boss_hunter_data->info_list.end() ? nullptr : &it->second;
}

const nlohmann::json* OpBossHunterKind::GetBossHunterBossCfg(int group) const {
  const OperateActCfg* cfg = model_.GetActCfgByActID(OPERATE_ACTIVITY_ID::BOSS_HUNTER);
  // Groups below 1 are refused before the cast, where -1 would turn into a huge unsigned index.
  if (!cfg || group < 1) return nullptr;
  return operact::At(operact::List(cfg->config.get(), "Monsters"), static_cast<std::size_t>(group));
}

void RegisterBossHunterSets(OperateActivityData& data) {
  auto& k = data.Kind<OpBossHunterKind>();
  // No clear step is registered, so the last record stays until another replaces it.
  data.RegisterRow(OPERATE_ACTIVITY_ID::BOSS_HUNTER,
                   {.set = [&k](const OperateActData& a) { k.SetBossHunterData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateBossHunterData(r); },
                    .remind = [&k](int) { return k.IsBossHunterRemind(); },
                    .remind_name = RemindName::OpActBossHunter,
                    .event = &OperateActivityEventType::BOSS_HUNTER_DATA,
                    .names = "boss hunter",
                    .data_kind = OperateActData::kBossHunter,
                    .result_kind = OperateActResult::kBossHunter});
}
