// The multi-stage payback.
#include "game/back_stage_activity/kinds/multi_payback_kind.h"

#include <cmath>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

// The shown rank of a stage's claim state: claimed 0, not yet reached 1, claimable 2.
int ClientRank(int state) {
  // Builds the stage list from the configuration and lays the server's states over it by position.
  // InitMultiPaybackData has to run first, since set, update and remind do nothing while the list
  // is absent. Set and update derive client_rank whenever they write a state, so the two stay in
  // step.
  if (state == DAILY_CHARGE_FETCH_ST::CNNOT) return 1;
  if (state == DAILY_CHARGE_FETCH_ST::FETCHED) return 0;
  // Any state other than the two tested above ends here, an unknown value included.
  return 2;
}

}  // namespace

void BsMultiPaybackKind::InitMultiPaybackData() {
  multi_payback_rest_ = 3;
  multi_payback_count_ = 3;
  // An empty but present list marks the init as done, so a record still sets the remaining count
  // when no stages are configured.
  multi_payback_ = std::vector<BsMultiPaybackStage>();
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::MULTI_STAGE_PAYBACK);
  if (!cfg) return;
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "Awards"))
    for (std::size_t i = 0; i < list->size(); ++i) {
      const nlohmann::json& e = (*list)[i];
      BsMultiPaybackStage s;
      // Counts from 1, like the positions in the server's messages.
      s.idx = static_cast<int>(i) + 1;
      s.desc = bs_cfg::Str(&e, "desc");
      const double f = bs_cfg::Num(&e, "awardFactor");
      // An infinite or NaN factor becomes 0, so it cannot spread through later arithmetic.
      s.awardFactor = std::isfinite(f) ? f : 0;
      multi_payback_->push_back(std::move(s));
    }
  // Without configured stages the count stays at its three.
  if (!multi_payback_->empty()) multi_payback_count_ = static_cast<int>(multi_payback_->size());
}

// With 3 stages a count of 1 leaves 2, a count of 5 leaves 0 and a count of -1 leaves 3.
void BsMultiPaybackKind::SetMultiPaybackData(const BsMultiPaybackData& d) {
  if (!multi_payback_) return;
  // A count beyond the stages (or below 0) leaves a count within them, never a negative one.
  multi_payback_rest_ = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{multi_payback_count_} - d.count(), 0, multi_payback_count_));
  for (const BsMultiPaybackStageState& e : d.info_list()) {
    // The lower bound is tested first, so only a positive position is cast to the unsigned type. A
    // bad entry is skipped and the rest still apply.
    if (e.pos() < 1 || static_cast<std::size_t>(e.pos()) > multi_payback_->size()) {
      model_.LogOnce(ID::MULTI_STAGE_PAYBACK, "a stage state outside the stages");
      continue;
    }
    BsMultiPaybackStage& s = (*multi_payback_)[static_cast<std::size_t>(e.pos() - 1)];
    s.state = e.state();
    s.money = e.money();
    s.client_rank = ClientRank(s.state);
  }
}

// A claim changes the stage's state and rank only; its money and the remaining count wait for the
// next record.
void BsMultiPaybackKind::UpdateMultiPaybackData(const BsIdxStateResult& r) {
  if (!multi_payback_) return;
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > multi_payback_->size()) {
    model_.LogOnce(ID::MULTI_STAGE_PAYBACK, "a claim's stage outside the stages");
    return;
  }
  BsMultiPaybackStage& s = (*multi_payback_)[static_cast<std::size_t>(r.idx() - 1)];
  s.state = r.state();
  s.client_rank = ClientRank(s.state);
}

// Tests the state and not client_rank, whose 2 also covers unknown states.
bool BsMultiPaybackKind::IsMultiPaybackNeedRemind() const {
  if (!multi_payback_) return false;
  for (const BsMultiPaybackStage& s : *multi_payback_)
    if (s.state == DAILY_CHARGE_FETCH_ST::CAN) return true;
  return false;
}

void RegisterBsMultiPaybackSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsMultiPaybackKind>();
  // The row has no clear callback; the list is rebuilt by the next init.
  data.RegisterRow(ID::MULTI_STAGE_PAYBACK,
                   {.init = [&k](int) { k.InitMultiPaybackData(); },
                    .set = [&k](const BsActData& a) { k.SetMultiPaybackData(a.multi_payback()); },
                    .update = [&k](const BsActResult& r) { k.UpdateMultiPaybackData(r.idx_state()); },
                    .remind = [&k](int) { return k.IsMultiPaybackNeedRemind(); },
                    .remind_name = RN::BackStageActMultiPayback,
                    .event = &E::MULTI_PAYBACK_DATA,
                    .data_kind = BsActData::kMultiPayback,
                    .result_kind = BsActResult::kIdxState});
}
