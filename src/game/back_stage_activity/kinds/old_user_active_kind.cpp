// The active player's callback and friend-charge ladders: a reached tier of state 0 is claimable.
#include "game/back_stage_activity/kinds/old_user_active_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/old_user_kinds.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

using old_user::Flag;
using old_user::kActive;

// The server's tiers with their configured awards and threshold; a reached tier of state 0 is
// held as claimable.
std::vector<BsOldUserActiveKind::OldUserActiveTier> ActiveTiers(
    const BsActCfg& cfg, std::string_view cond_key, const google::protobuf::RepeatedPtrField<BsOldUserActiveTier>& rows,
    std::int64_t reached, std::string_view what) {
  // The two lists run in parallel: the server's idx, counted from 1, picks the award entry in
  // "Rewards" and the threshold in the list named by cond_key.
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg.config, "Rewards");
  const std::optional<nlohmann::json> conds = bs_cfg::List(&cfg.config, cond_key);
  std::vector<BsOldUserActiveKind::OldUserActiveTier> out;
  for (const BsOldUserActiveTier& row : rows) {
    BsOldUserActiveKind::OldUserActiveTier t;
    t.idx = row.idx();
    // Starts as the server's state; the client may raise it further down, but never lowers it.
    t.state = row.state();
    // Only a configured tier is filled in and may be reached on the client: a row beyond the
    // configuration has no threshold to compare with.
    const nlohmann::json* tier =
        t.idx >= 1 && rewards ? bs_cfg::At(*rewards, static_cast<std::size_t>(t.idx)) : nullptr;
    if (tier) {
      t.awards = bs_cfg::Items(tier, what);
      if (conds) t.cond_num = bs_cfg::IntAt(*conds, static_cast<std::size_t>(t.idx)).value_or(0);
      // Applies to state 0 alone, so a state the server has already moved on is kept. With a
      // threshold of 5, a reached value of 7 turns state 0 into 1, a reached value of 4 leaves it
      // at 0, and state 2 stays 2 in both cases.
      if (t.state == 0 && t.cond_num <= reached) t.state = 1;
    }
    // Rows without a configured tier are kept too, with no awards and the server's own state, so
    // the result has one entry per server row in the same order.
    out.push_back(std::move(t));
  }
  return out;
}

// State 1 counts whether the server sent it or ActiveTiers raised it. An empty list gives false.
bool AnyClaimable(const std::vector<BsOldUserActiveKind::OldUserActiveTier>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const auto& t) { return t.state == 1; });
}
}  // namespace

// Builds the callback ladder from one server message. The new record is completed locally and
// moved into place at the end, so both early returns leave the previous record untouched.
void BsOldUserActiveKind::InitOldUserCallbackFriendData(std::optional<int> is_back, const BsOldUserCallbackData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::OLDUSERBACK_CALLBACK);
  if (!cfg) return;
  // Passes the message's category flag on with the category this ladder belongs to; a false answer
  // drops the payload.
  if (!old_user::TakeCategory(model_, is_back, kActive)) return;
  OldUserCallbackRecord r;
  r.recom_num = d.recom_num();
  // Thresholds come from "PlayerNum" and are compared with the recommended count just read, so
  // recom_num must be set before this call.
  r.awards_info = ActiveTiers(*cfg, "PlayerNum", d.awards_info(), r.recom_num, "callback tier");
  olduser_callback_data = std::move(r);
}

// Follows the same steps as the callback ladder, but with its own configuration, record and
// measure.
void BsOldUserActiveKind::InitOldUserBackFriendRechargeData(std::optional<int> is_back,
                                                            const BsOldUserFriendChargeData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::OLDUSERBACK_BACKFRIENDCHARGE);
  if (!cfg) return;
  if (!old_user::TakeCategory(model_, is_back, kActive)) return;
  OldUserFriendChargeRecord r;
  r.recom_num = d.recom_num();
  r.charge_money = d.charge_money();
  // Tiers are measured in money here: the "Gold" thresholds are compared with charge_money, while
  // recom_num is just stored.
  r.awards_info = ActiveTiers(*cfg, "Gold", d.awards_info(), r.charge_money, "friend charge tier");
  olduser_friendcharge_data = std::move(r);
}

// Writes one claim result into the ladder that act_id selects. Another act id, or a ladder with no
// record yet, leaves rows null and the result is dropped without a log entry.
void BsOldUserActiveKind::UpdateOldUserActiveTier(int act_id, const BsIdxStateResult& r) {
  std::vector<OldUserActiveTier>* rows = nullptr;
  if (act_id == ID::OLDUSERBACK_CALLBACK && olduser_callback_data) rows = &olduser_callback_data->awards_info;
  if (act_id == ID::OLDUSERBACK_BACKFRIENDCHARGE && olduser_friendcharge_data)
    rows = &olduser_friendcharge_data->awards_info;
  if (!rows) return;
  // Matches on the stored idx, not on the position, because rows keep the server's order. With
  // rows of idx 1 and 3, a result for idx 3 changes the second row.
  for (OldUserActiveTier& t : *rows)
    if (t.idx == r.idx()) {
      // The server's state is taken as it is; the threshold is not compared again.
      t.state = r.state();
      return;
    }
  // Reached when the ladder exists but has no row with that idx; the tiers stay unchanged.
  model_.LogOnce(act_id, "a result for an unknown tier");
}

void BsOldUserActiveKind::UpdateOldUserCallbackFriendData(const BsIdxStateResult& r) {
  UpdateOldUserActiveTier(ID::OLDUSERBACK_CALLBACK, r);
}

void BsOldUserActiveKind::UpdateOldUserBackFriendRechargeData(const BsIdxStateResult& r) {
  UpdateOldUserActiveTier(ID::OLDUSERBACK_BACKFRIENDCHARGE, r);
}

// Gives 0 when no record exists, so a caller that must tell that apart from no money charged needs
// GetOldUserBackFriendRechargeData instead.
std::int64_t BsOldUserActiveKind::GetOldUserBackFriendRechargeMoney() const {
  return olduser_friendcharge_data ? olduser_friendcharge_data->charge_money : 0;
}

// Reads the states already settled by ActiveTiers or a claim result, so no threshold is compared
// here.
bool BsOldUserActiveKind::IsOldUserCallbackFriendNeedRemind() const {
  return olduser_callback_data && AnyClaimable(olduser_callback_data->awards_info);
}

bool BsOldUserActiveKind::IsOldUserBackFriendRechargeNeedRemind() const {
  return olduser_friendcharge_data && AnyClaimable(olduser_friendcharge_data->awards_info);
}

void RegisterBsOldUserActiveSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsOldUserActiveKind>();
  // No clear: a closed act keeps its tiers until its next data replaces them.
  data.RegisterRow(ID::OLDUSERBACK_CALLBACK,
                   {.set = [&k](const BsActData& a) { k.InitOldUserCallbackFriendData(Flag(a), a.olduser_callback()); },
                    .update = [&k](const BsActResult& r) { k.UpdateOldUserCallbackFriendData(r.idx_state()); },
                    .remind = [&k](int) { return k.IsOldUserCallbackFriendNeedRemind(); },
                    .remind_name = RN::BackStageOldUserCallbackFriend,
                    .event = &E::OLDUSERBACK_CALLBACK_DATA,
                    .data_kind = BsActData::kOlduserCallback,
                    .result_kind = BsActResult::kIdxState});
  // Both ladders receive results of the same kind, kIdxState, which carry just an idx and a state
  // here. Each row's handler therefore goes through the function that supplies its own act id.
  data.RegisterRow(
      ID::OLDUSERBACK_BACKFRIENDCHARGE,
      {.set = [&k](const BsActData& a) { k.InitOldUserBackFriendRechargeData(Flag(a), a.olduser_friendcharge()); },
       .update = [&k](const BsActResult& r) { k.UpdateOldUserBackFriendRechargeData(r.idx_state()); },
       .remind = [&k](int) { return k.IsOldUserBackFriendRechargeNeedRemind(); },
       .remind_name = RN::BackStageOldUserBackFriendCharge,
       .event = &E::OLDUSERBACK_FRIENDCHARGE_DATA,
       .data_kind = BsActData::kOlduserFriendcharge,
       .result_kind = BsActResult::kIdxState});
}
