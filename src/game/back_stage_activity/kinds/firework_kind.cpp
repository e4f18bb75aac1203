// The firework red envelopes' state set: envelopes on offer, rob records, the player's robbed
// total and latest rob, and the envelopes earned from the recharge sum and left to send.
#include <algorithm>
#include <limits>

#include "game/back_stage_activity/kinds/firework_kind.h"

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

// Copies server messages about red envelopes into the kind's own lists and counters. A full data
// record replaces the lists, while a result adds a new envelope or applies one rob to them. The
// number left to send is derived from the recharge sum and the number already given, so the total
// has to be set before the rest is worked out.
BsFireworkKind::FireworkEnvelop EnvelopOf(const BsFireworkEnvelop& e) {
  BsFireworkKind::FireworkEnvelop out;
  if (e.has_id()) out.id = e.id();
  out.give_name = engine::utf8::Valid(e.give_name());
  out.rest_cnt = e.rest_cnt();
  out.count = e.count();
  return out;
}

// Both names pass through the UTF-8 helper here, so the name compared with the role's own later is
// the converted one.
BsFireworkKind::FireworkRecord RecordOf(const BsFireworkRecord& r) {
  return {engine::utf8::Valid(r.rob_name()), engine::utf8::Valid(r.give_name()), r.count()};
}

const nlohmann::json* CfgOf(const BackStageActivityData& d) {
  const BsActCfg* cfg = d.GetActCfgByActID(ID::FIREWORK_RED_ENVELOP);
  return cfg ? &cfg->config : nullptr;
}

}  // namespace

void BsFireworkKind::InitFireworkRedEnvelopData() {
  give_firework_redenvelop_list.clear();
  rob_firework_redenvelop_recds.clear();
  my_firework_rob_money = 0;
  my_firework_red_my_cur_info = {};
  firework_redenvelop_total_cnt = 0;
  firework_redenvelop_rest_cnt = 0;
}

// A missing or negative setting falls back to the default, but 0 is taken as it stands and keeps
// no records.
int BsFireworkKind::GetFireworkSaveCount() const {
  const std::optional<std::int64_t> n = bs_cfg::OptInt(CfgOf(model_), "saveCount");
  if (!n || *n < 0) return kFireworkDefaultSaveCount;
  return static_cast<int>(std::min<std::int64_t>(*n, std::numeric_limits<int>::max()));
}

// Needs the current total. The result stays within 0 and the int maximum: a total of 5 with 7
// given leaves 0, and a negative given count is treated as 0.
void BsFireworkKind::SetFireworkRestCnt(std::int64_t gave) {
  const std::int64_t rest = firework_redenvelop_total_cnt - std::max<std::int64_t>(gave, 0);
  firework_redenvelop_rest_cnt = static_cast<int>(std::clamp<std::int64_t>(rest, 0, std::numeric_limits<int>::max()));
}

void BsFireworkKind::SetFireworkRedEnvelopData(const BsFireworkData& d) {
  give_firework_redenvelop_list.clear();
  for (const BsFireworkEnvelop& e : d.give_firework_redenvelop_list())
    give_firework_redenvelop_list.push_back(EnvelopOf(e));
  rob_firework_redenvelop_recds.clear();
  for (const BsFireworkRecord& r : d.rob_firework_redenvelop_recds())
    rob_firework_redenvelop_recds.push_back(RecordOf(r));
  my_firework_rob_money = d.my_firework_rob_money();
  const nlohmann::json* cfg = CfgOf(model_);
  // Without configuration the lists and the robbed sum are already replaced, but the total and the
  // rest keep their earlier values.
  if (!cfg) return;
  // A step of 0 (or none) earns nothing rather than dividing by it.
  const std::int64_t step = bs_cfg::Int(cfg, "everyCountNeedRecharge");
  // Whole steps count and the remainder is lost: a recharge of 250 with a step of 100 earns 2. A
  // negative sum earns 0.
  firework_redenvelop_total_cnt = step > 0 ? std::max<std::int64_t>(d.charge_money(), 0) / step : 0;
  SetFireworkRestCnt(d.gave_cnt());
}

// Type 1 brings a newly sent envelope and the given count, type 2 a rob; other types change
// nothing. A count or sum of 0 in the result leaves the stored value alone.
void BsFireworkKind::UpdateFireworkRedEnvelopData(const BsFireworkResult& r) {
  if (r.ty() == 1) {
    if (r.gave_cnt() > 0) SetFireworkRestCnt(r.gave_cnt());
    if (r.has_one_envelop_info()) give_firework_redenvelop_list.push_back(EnvelopOf(r.one_envelop_info()));
    return;
  }
  if (r.ty() != 2) return;
  if (r.my_firework_rob_money() > 0) my_firework_rob_money = r.my_firework_rob_money();
  const FireworkEnvelop robbed = EnvelopOf(r.one_envelop_info());
  // Both sides must have an id, since two empty optionals compare equal and would match unrelated
  // envelopes.
  auto it = std::find_if(give_firework_redenvelop_list.begin(), give_firework_redenvelop_list.end(),
                         [&](const FireworkEnvelop& e) { return e.id && robbed.id && *e.id == *robbed.id; });
  if (it != give_firework_redenvelop_list.end()) {
    it->count = robbed.count;
    it->rest_cnt = robbed.rest_cnt;
    // An envelope with nothing left goes off the list. The erase ends the use of the iterator, so
    // it comes last.
    if (it->rest_cnt <= 0) give_firework_redenvelop_list.erase(it);
  }
  const FireworkRecord rec = RecordOf(r.one_record());
  rob_firework_redenvelop_recds.insert(rob_firework_redenvelop_recds.begin(), rec);
  const std::string me = RoleData::Instance ? RoleData::Instance->GetName() : std::string();
  // The empty test keeps a record with a blank name from passing as the player's when there is no
  // role.
  if (!me.empty() && rec.rob_name == me) my_firework_red_my_cur_info = {rec.count, rec.give_name};
  const std::size_t cap = static_cast<std::size_t>(GetFireworkSaveCount());
  // New records go in at the front, so the cut drops the oldest. The size test matters because
  // resize would otherwise pad a short list with blank records.
  if (rob_firework_redenvelop_recds.size() > cap) rob_firework_redenvelop_recds.resize(cap);
}

std::int64_t BsFireworkKind::GetFireworkTierPacketNum(int tier) const {
  const std::optional<nlohmann::json> tiers = bs_cfg::List(CfgOf(model_), "Awards");
  if (!tiers) return 0;
  // A tier below 1 is looked up as 0, which keeps a negative number from becoming a huge index.
  return bs_cfg::Int(bs_cfg::At(*tiers, static_cast<std::size_t>(std::max(tier, 0))), "redpacketNum");
}

// The search runs through to the end, so the last fitting row wins, and a row without cond fits
// any day. With rows for days 1 to 3 and 4 to 7, day 5 gives the second; day 8 gives nothing.
std::optional<std::vector<ItemDataWrapper>> BsFireworkKind::GetFireworkTierAwards(int tier, int open_day) const {
  const std::optional<nlohmann::json> tiers = bs_cfg::List(CfgOf(model_), "Awards");
  if (!tiers || tier < 1) return std::nullopt;
  const std::optional<nlohmann::json> rows = bs_cfg::List(bs_cfg::At(*tiers, static_cast<std::size_t>(tier)), "awards");
  if (!rows) return std::nullopt;
  std::optional<std::vector<ItemDataWrapper>> found;
  for (std::size_t i = 1; i <= rows->size(); ++i) {
    const nlohmann::json* row = bs_cfg::At(*rows, i);
    const std::optional<nlohmann::json> cond = bs_cfg::List(row, "cond");
    if (cond) {
      const std::optional<std::int64_t> first = bs_cfg::IntAt(*cond, 1);
      const std::optional<std::int64_t> last = bs_cfg::IntAt(*cond, 2);
      // Both ends of the range are included. A cond that lacks either number rules its row out.
      if (!first || !last || open_day < *first || open_day > *last) continue;
    }
    found = bs_cfg::Items(row, "award", "firework tier award");
  }
  return found;
}

// No clear handler is set, so the state stays until init empties it or new data replaces it.
void RegisterBsFireworkSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsFireworkKind>();
  data.RegisterRow(ID::FIREWORK_RED_ENVELOP,
                   {.init = [&k](int) { k.InitFireworkRedEnvelopData(); },
                    .set = [&k](const BsActData& a) { k.SetFireworkRedEnvelopData(a.firework()); },
                    .update = [&k](const BsActResult& r) { k.UpdateFireworkRedEnvelopData(r.firework()); },
                    .remind = [&k](int) { return k.IsFireworkRedEnvelopNeedRemind(); },
                    .remind_name = RN::BackStageSpringFireworkRed,
                    .event = &E::SPRING_FIREWORK_RED_ENVELOP,
                    .data_kind = BsActData::kFirework,
                    .result_kind = BsActResult::kFirework});
}
