// The national welfare: the day states; results are followed by the server's fresh data.
#include "game/back_stage_activity/kinds/national_welfare_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

// Stores the whole message over the previous one and then fires the event, in that order, so
// listeners already read the new day states.
void BsNationalWelfareKind::InitNationalWelfareData(const BsActData& a) {
  national_welfare_info = a.national_welfare_info();
  GlobalEventSystem::Fire(E::NATIONAL_WELFARE_DATA);
}

// True when at least one day has state 1. Days with states 0, 2, 2 give false; 0, 1, 2 give true.
// No record and an empty day list both give false.
bool BsNationalWelfareKind::IsNationalWelfareNeedRemind() const {
  if (!national_welfare_info) return false;
  const auto& days = national_welfare_info->days();
  return std::any_of(days.begin(), days.end(), [](const BsNationalWelfareDay& d) { return d.state() == 1; });
}

// Looked up afresh on each call, and null when the act has no configuration, so callers must check
// before reading a key.
const nlohmann::json* BsNationalWelfareKind::GetNationalWelfareCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::NATIONAL_WELFARE);
  return cfg ? &cfg->config : nullptr;
}

void RegisterBsNationalWelfareSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsNationalWelfareKind>();
  // There is no .update handler: a changed day state reaches the record through .set, which
  // replaces it whole. That setter fires the event, hence .fires with a name and no .event.
  data.RegisterRow(ID::NATIONAL_WELFARE, {.set = [&k](const BsActData& a) { k.InitNationalWelfareData(a); },
                                          .remind = [&k](int) { return k.IsNationalWelfareNeedRemind(); },
                                          .clear = [&k](int) { k.ClearNationalWelfareData(); },
                                          .remind_name = RN::BackStageNationalWelfare,
                                          .fires = E::NATIONAL_WELFARE_DATA.name,
                                          .data_kind = BsActData::kNationalWelfareInfo});
}
