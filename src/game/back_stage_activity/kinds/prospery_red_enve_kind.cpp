// The prosperity red envelopes: claimable inside their time windows, some from a VIP or SVIP
// grade.
#include "game/back_stage_activity/kinds/prospery_red_enve_kind.h"

#include <algorithm>
#include <limits>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "engine/log.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

// Saturates at the int limits, so an oversized configured number keeps its sign instead of
// wrapping.
int ClampInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// ---- Prosperity red envelopes ----

void BsProsperyRedEnveKind::InitProsperyRedEnveAwards() {
  // Without a configuration this ends as an empty list and not as an unset one, so later data
  // still finds a list and merely logs its positions as out of range.
  std::vector<ProsperyEnvelop> rows;
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::PROSPERY_RED_EVEV);
  const std::optional<nlohmann::json> awards = cfg ? bs_cfg::List(&cfg->config, "Awards") : std::nullopt;
  // Entries are numbered from 1 and none is skipped, because the server's positions refer to this
  // same order.
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* e = bs_cfg::At(*awards, i);
    ProsperyEnvelop r;
    r.idx = static_cast<int>(i);
    r.star_time = bs_cfg::Int(e, "star_time");
    r.end_time = bs_cfg::Int(e, "end_time");
    // An absent condtype stays empty and means that no grade is needed; a default number would
    // hide that case.
    if (const std::optional<std::int64_t> t = bs_cfg::OptInt(e, "condtype")) r.condtype = ClampInt(*t);
    r.condvalue = bs_cfg::Int(e, "condvalue");
    r.desc = bs_cfg::Str(e, "desc");
    r.name = ClampInt(bs_cfg::Int(e, "name", 1));
    r.awards = bs_cfg::Items(e, "awards", "prosperity envelope awards");
    rows.push_back(std::move(r));
  }
  // Replaces earlier envelopes together with their states, so they are back at state 0 and sort
  // index 2 until the next data.
  prospery_red_enev_data = std::move(rows);
}

// Nothing is also the answer while no role data exists, so callers must treat an empty grade apart
// from grade 0.
std::optional<std::int64_t> BsProsperyRedEnveKind::ProsperyGrade(int condtype) {
  if (!RoleData::Instance) return std::nullopt;
  if (condtype == 1) return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  if (condtype == 2) return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SVIP_GRADE);
  return std::nullopt;
}

// Derived only when data or a result arrives: an envelope whose window opens meanwhile waits for
// the next data (the controller asks again at a day change and at a grade change).
void BsProsperyRedEnveKind::DeriveProsperySortIdx(ProsperyEnvelop& e, std::int64_t now) {
  // Fetched is decided before the time window, so a fetched envelope keeps index 1 after its
  // window has closed.
  if (e.state == 1) {
    e.sort_idx = 1;
  } else if (e.state == 0 && e.star_time < now && now < e.end_time) {
    // Both ends of the window are exclusive: for 100 to 200 this branch runs from 101 to 199.
    // Without a condition the envelope is claimable at once.
    if (!e.condtype) {
      e.sort_idx = 0;
    } else if (const std::optional<std::int64_t> grade = ProsperyGrade(*e.condtype); grade && *grade >= e.condvalue) {
      // The grade must reach condvalue: with condvalue 3, grade 3 gives index 0. With grade 2
      // nothing is written here and the index keeps its earlier value, which is 2 on a new
      // envelope.
      e.sort_idx = 0;
    }
  } else if (e.state == 0 && (now < e.star_time || now > e.end_time)) {
    e.sort_idx = 2;
  }
}

// Relies on the init step having created the list and ignores data that comes before it. A bad
// position is logged and skipped, so the remaining states still apply.
void BsProsperyRedEnveKind::SetProsperyRedEnveAwards(const BsStateListData& d) {
  if (!prospery_red_enev_data) return;
  std::vector<ProsperyEnvelop>& rows = *prospery_red_enev_data;
  for (const BsPosState& s : d.state_t()) {
    if (s.pos() < 1 || static_cast<std::size_t>(s.pos()) > rows.size()) {
      Log("[BackStageActivityData] prosperity envelope ", s.pos(), " outside 1..", rows.size());
      continue;
    }
    rows[static_cast<std::size_t>(s.pos() - 1)].state = s.state();
  }
  // The time is read once, so all envelopes are judged against the same moment.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // Covers the whole list and not just the positions in the payload, since the passing of time can
  // change an envelope whose state did not.
  for (ProsperyEnvelop& e : rows) DeriveProsperySortIdx(e, now);
}

// Takes the new state for one envelope and derives its sort index straight away; the other
// envelopes keep theirs until the next full data.
void BsProsperyRedEnveKind::UpdateProsperyRedEnveAward(const BsIdxStateResult& r) {
  if (!prospery_red_enev_data || r.idx() < 1 || static_cast<std::size_t>(r.idx()) > prospery_red_enev_data->size())
    return;
  ProsperyEnvelop& e = (*prospery_red_enev_data)[static_cast<std::size_t>(r.idx() - 1)];
  e.state = r.state();
  DeriveProsperySortIdx(e, TimeCtrl::ServerNowSeconds());
}

// The first open, unfetched envelope decides, even when a later one could be claimed.
bool BsProsperyRedEnveKind::IsProsperyRedEnveNeedRemind() const {
  if (!prospery_red_enev_data) return false;
  // Judges by the current time and not by the stored sort_idx, so an envelope whose window has
  // opened since the last data is already counted.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  for (const ProsperyEnvelop& e : *prospery_red_enev_data) {
    // Fetched envelopes and those outside their window are passed over and do not decide anything.
    if (e.state != 0 || !(e.star_time < now && now < e.end_time)) continue;
    // For example, if the first open envelope needs grade 5 and the role has 3, the answer is
    // false although a second open one has no condition.
    if (e.condtype)
      if (const std::optional<std::int64_t> grade = ProsperyGrade(*e.condtype)) return *grade >= e.condvalue;
    return true;
  }
  return false;
}

// The init callback has to run before set and update, which return early without a list. The kind
// is captured by reference and must outlive the row.
void RegisterBsProsperyRedEnveSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsProsperyRedEnveKind>();
  data.RegisterRow(ID::PROSPERY_RED_EVEV,
                   {.init = [&k](int) { k.InitProsperyRedEnveAwards(); },
                    .set = [&k](const BsActData& a) { k.SetProsperyRedEnveAwards(a.state_list()); },
                    .update = [&k](const BsActResult& r) { k.UpdateProsperyRedEnveAward(r.idx_state()); },
                    .remind = [&k](int) { return k.IsProsperyRedEnveNeedRemind(); },
                    .clear = [&k](int) { k.ClearProsperyRedEnveData(); },
                    .remind_name = RN::BackStageActProsperyRedEnv,
                    .event = &E::PROSPERY_RED_EVEV_DATA,
                    .data_kind = BsActData::kStateList,
                    .result_kind = BsActResult::kIdxState});
}
