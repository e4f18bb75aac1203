// The labour-day promote acts' state: one record per act, its tiers from the act's configuration
// and their states from the server. The eight acts share the group row of their kind.
#include <algorithm>

#include "engine/log.h"
#include "game/back_stage_activity/kinds/promote_ability_kind.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

using Big = BackStageActivityData::BackStageActBigType;

// Static and free of side effects: everything it needs comes in as arguments, and storing the
// record is left to the caller.
std::optional<BsPromoteAbilityKind::PromoteRecord> BsPromoteAbilityKind::BuildPromoteRecord(const BsActCfg* cfg,
                                                                                            int act_id, int cmd_id,
                                                                                            const BsPromoteData& d) {
  // A null configuration and a missing Items list end in the same empty result. Past the next
  // check cfg is known to be non-null, which the direct uses of it below rely on.
  const std::optional<nlohmann::json> items = cfg ? bs_cfg::List(&cfg->config, "Items") : std::nullopt;
  if (!items) return std::nullopt;
  PromoteRecord rec;
  rec.value = d.count();
  // Stays empty when the key is absent, so a reader can tell an unconfigured item from one with id
  // 0; attr_id follows the same rule.
  if (const std::optional<std::int64_t> item = bs_cfg::OptInt(&cfg->config, "itemId"))
    rec.use_item = static_cast<int>(*item);
  if (const std::optional<std::int64_t> attr = bs_cfg::OptInt(&cfg->config, "attrId"))
    rec.attr_id = static_cast<int>(*attr);
  rec.awards_info.reserve(items->size());
  for (std::size_t i = 1; i <= items->size(); ++i) {
    const nlohmann::json* t = bs_cfg::At(*items, i);
    PromoteTier tier;
    // The command and act ids are repeated in each tier, so code holding just a tier still knows
    // which act it belongs to.
    tier.cmd_id = cmd_id;
    tier.act_id = act_id;
    // Tier numbers start at 1 like the server's, so tier 1 sits at awards_info[0].
    tier.idx = static_cast<int>(i);
    tier.cond = bs_cfg::Int(t, "needValue");
    tier.awards = bs_cfg::Items(t, "awards", "promote tier awards");
    rec.awards_info.push_back(std::move(tier));
  }
  // States by tier number; a tier without one stays unreached, one beyond the tiers is dropped.
  for (const BsPosState& st : d.state_t())
    if (st.pos() >= 1 && static_cast<std::size_t>(st.pos()) <= rec.awards_info.size())
      rec.awards_info[static_cast<std::size_t>(st.pos() - 1)].state = st.state();
  return rec;
}

// Only the state changes; the measured value stays as the last data set it. With 3 tiers, idx 3
// writes awards_info[2], while idx 0 or 4 returns false and leaves the record untouched.
bool BsPromoteAbilityKind::ApplyPromoteResult(PromoteRecord& rec, const BsPromoteResult& r) {
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > rec.awards_info.size()) return false;
  rec.awards_info[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
  return true;
}

// A payload either replaces the act's record whole or is dropped with a log line, so no half-built
// record gets stored.
void BsPromoteAbilityKind::SetPromoteAbilityData(const BsActData& payload) {
  // Protobuf returns a default message for a oneof member that is not set, so without this check a
  // wrong payload would build a record with value 0 and no states.
  if (payload.kind_case() != BsActData::kPromote) {
    model_.LogOnce(payload.act_id(), "promote data of another kind dropped");
    return;
  }
  std::optional<PromoteRecord> rec = BuildPromoteRecord(model_.GetActCfgByActID(payload.act_id()), payload.act_id(),
                                                        payload.cmd_id(), payload.promote());
  if (!rec) {
    model_.LogOnce(payload.act_id(), "promote data without configured Items dropped");
    return;
  }
  // Data for an act that already has a record overwrites it, tier states included, since the
  // payload is taken as the full current state.
  promote_ability_[payload.act_id()] = std::move(*rec);
}

// Results only amend a record that earlier data created; for an unknown act there is nothing to
// amend and the result is ignored without a log line.
void BsPromoteAbilityKind::UpdatePromoteAbilityTypeData(const BsActResult& result) {
  auto it = promote_ability_.find(result.act_id());
  if (it == promote_ability_.end() || result.kind_case() != BsActResult::kPromote) return;
  if (!ApplyPromoteResult(it->second, result.promote()))
    model_.LogOnce(result.act_id(), "promote result for a tier out of the list dropped");
}

// Null means the act has no record, which differs from an empty tier list. The pointer refers into
// the stored record, so it must not be kept across new data or a clear for that act.
const std::vector<BsPromoteAbilityKind::PromoteTier>* BsPromoteAbilityKind::GetPromoteAbilityDataByActId(
    int act_id) const {
  const PromoteRecord* rec = GetPromoteAbilityAllDataByActId(act_id);
  return rec ? &rec->awards_info : nullptr;
}

// Uses find and not the map's index operator, which would insert an empty record for an act that
// never sent data.
const BsPromoteAbilityKind::PromoteRecord* BsPromoteAbilityKind::GetPromoteAbilityAllDataByActId(int act_id) const {
  auto it = promote_ability_.find(act_id);
  return it == promote_ability_.end() ? nullptr : &it->second;
}

// One fetchable tier is enough. An act without a record gives false, so the dot stays off until
// data arrives.
bool BsPromoteAbilityKind::IsPromoteAbilityNeedRemindByActId(int act_id) const {
  const std::vector<PromoteTier>* tiers = GetPromoteAbilityDataByActId(act_id);
  return tiers && std::any_of(tiers->begin(), tiers->end(),
                              [](const PromoteTier& t) { return t.state == STANDARD_SPROTS_FETCH_STATE::CAN_FETCH; });
}

void RegisterBsPromoteAbilitySets(BackStageActivityData& data) {
  auto& k = data.Kind<BsPromoteAbilityKind>();
  // One group row serves several acts, so the callbacks take the act from the message or from the
  // act_id argument. The row names no payload kinds; the handlers check kind_case themselves.
  data.RegisterGroupRow(Big::PROMOTE_ABILITY,
                        {.set = [&k](const BsActData& a) { k.SetPromoteAbilityData(a); },
                         .update = [&k](const BsActResult& r) { k.UpdatePromoteAbilityTypeData(r); },
                         .remind = [&k](int act_id) { return k.IsPromoteAbilityNeedRemindByActId(act_id); },
                         .clear = [&k](int act_id) { k.ClearPromoteAbilityDataByActID(act_id); }});
}
