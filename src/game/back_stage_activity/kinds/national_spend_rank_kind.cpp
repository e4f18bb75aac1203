// The national spend ranking: names made valid UTF-8 on arrival.
#include "game/back_stage_activity/kinds/national_spend_rank_kind.h"

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

}  // namespace

// Each arrival replaces the whole ranking with a copy of the message. The event is fired last,
// after the copy's names have been repaired, so a listener that reads the record at once sees the
// repaired names.
void BsNationalSpendRankKind::InitNationalSpendRankData(const BsActData& a) {
  nationalspendrank_info = a.rank_info();
  for (BsSpendRankEntry& e : *nationalspendrank_info->mutable_rank_data()) e.set_name(engine::utf8::Valid(e.name()));
  GlobalEventSystem::Fire(E::NATIONALSPENDRANK_DATA);
}

// Null when the act has no configuration. Otherwise the pointer leads into the model's
// configuration entry, so use it at once instead of storing it.
const nlohmann::json* BsNationalSpendRankKind::GetNationalSpendRankCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::NATIONAL_SPENDRANK);
  return cfg ? &cfg->config : nullptr;
}

void RegisterBsNationalSpendRankSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsNationalSpendRankKind>();
  // The setter fires the event itself, so the row gives the event's name in .fires and sets no
  // .event.
  data.RegisterRow(ID::NATIONAL_SPENDRANK, {.set = [&k](const BsActData& a) { k.InitNationalSpendRankData(a); },
                                            .remind = [&k](int) { return k.IsNationalSpendRankNeedRemind(); },
                                            .clear = [&k](int) { k.ClearNationalSpendRankData(); },
                                            .fires = E::NATIONALSPENDRANK_DATA.name,
                                            .data_kind = BsActData::kRankInfo});
}
