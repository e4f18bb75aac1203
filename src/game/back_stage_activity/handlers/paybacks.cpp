// The payback state sets: the add-up paybacks (recharge, spend and the spring recharge), which
// pay a share of the sum back by stage, and the multi-stage payback, claimed stage by stage.
#include <cmath>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// The shown rank of a stage's claim state: claimed 0, not yet reached 1, claimable 2.
int ClientRank(int state) {
  // Any state other than the two tested here falls through to 2, so an unexpected value ranks with
  // the claimable ones.
  if (state == DAILY_CHARGE_FETCH_ST::CNNOT) return 1;
  if (state == DAILY_CHARGE_FETCH_ST::FETCHED) return 0;
  return 2;
}

}  // namespace

// No configuration gives nullopt, while a configuration without an Awards list gives an empty
// vector; PaybackCnt answers 0 to both.
std::optional<std::vector<BsPaybackStage>> BackStageActivityData::PaybackCfg(int act_id) const {
  const BsActCfg* cfg = GetActCfgByActID(act_id);
  if (!cfg) return std::nullopt;
  std::vector<BsPaybackStage> stages;
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "Awards"))
    for (const nlohmann::json& e : *list) {
      // An infinite or NaN factor becomes 0, which keeps it from spreading through the product in
      // PaybackCnt.
      const double f = bs_cfg::Num(&e, "awardFactor");
      stages.push_back({bs_cfg::Str(&e, "desc"), bs_cfg::Str(&e, "desc2"), bs_cfg::Int(&e, "rechargeLimitNum"),
                        std::isfinite(f) ? f : 0});
    }
  return stages;
}

double BackStageActivityData::PaybackCnt(const std::optional<std::int64_t>& money,
                                         const std::optional<std::vector<BsPaybackStage>>& stages) {
  if (!money || !stages || stages->empty()) return 0;
  // The last stage serves as the lowest limit, which holds only in descending order. Listed as
  // 100, 500, 1000, a sum of 600 would give 0 here.
  if (*money < stages->back().rechargeLimitNum) return 0;
  for (const BsPaybackStage& s : *stages)
    if (s.rechargeLimitNum <= *money) return static_cast<double>(*money) * s.awardFactor;
  return 0;
}

// Without a configuration the stage vector is engaged but empty, with both counts at 3.
// SetMultiPaybackData then passes its first guard, but each stage state it receives is logged and
// skipped.
void BackStageActivityData::InitMultiPaybackData() {
  multi_payback_rest_ = 3;
  multi_payback_count_ = 3;
  multi_payback_ = std::vector<BsMultiPaybackStage>();
  const BsActCfg* cfg = GetActCfgByActID(ID::MULTI_STAGE_PAYBACK);
  if (!cfg) return;
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "Awards"))
    for (std::size_t i = 0; i < list->size(); ++i) {
      const nlohmann::json& e = (*list)[i];
      BsMultiPaybackStage s;
      // Stages count from 1, as do the positions in the server's data and results, so readers
      // subtract 1 to index the vector.
      s.idx = static_cast<int>(i) + 1;
      s.desc = bs_cfg::Str(&e, "desc");
      const double f = bs_cfg::Num(&e, "awardFactor");
      s.awardFactor = std::isfinite(f) ? f : 0;
      multi_payback_->push_back(std::move(s));
    }
  multi_payback_count_ = static_cast<int>(multi_payback_->size());
}

// Needs InitMultiPaybackData first and does nothing before it. With 5 stages a count of 2 leaves
// 3, and a count of 9 gives -4, held at 0. The sum is done in 64 bits so that an extreme count
// cannot overflow int.
void BackStageActivityData::SetMultiPaybackData(const BsMultiPaybackData& d) {
  if (!multi_payback_) return;
  // A count beyond the stages (or below 0) leaves a count within them, never a negative one.
  multi_payback_rest_ = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{multi_payback_count_} - d.count(), 0, multi_payback_count_));
  for (const BsMultiPaybackStageState& e : d.info_list()) {
    // The test below 1 comes first so that a negative position is not cast to a huge unsigned one.
    // A bad entry is skipped alone and the rest still apply.
    if (e.pos() < 1 || static_cast<std::size_t>(e.pos()) > multi_payback_->size()) {
      LogOnce(ID::MULTI_STAGE_PAYBACK, "a stage state outside the stages");
      continue;
    }
    BsMultiPaybackStage& s = (*multi_payback_)[static_cast<std::size_t>(e.pos() - 1)];
    s.state = e.state();
    s.money = e.money();
    s.client_rank = ClientRank(s.state);
  }
}

// Changes one stage's state and rank; its money and multi_payback_rest_ keep their values until
// the next full data.
void BackStageActivityData::UpdateMultiPaybackData(const BsIdxStateResult& r) {
  if (!multi_payback_) return;
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > multi_payback_->size()) {
    LogOnce(ID::MULTI_STAGE_PAYBACK, "a claim's stage outside the stages");
    return;
  }
  BsMultiPaybackStage& s = (*multi_payback_)[static_cast<std::size_t>(r.idx() - 1)];
  s.state = r.state();
  s.client_rank = ClientRank(s.state);
}

bool BackStageActivityData::IsMultiPaybackNeedRemind() const {
  if (!multi_payback_) return false;
  for (const BsMultiPaybackStage& s : *multi_payback_)
    if (s.state == DAILY_CHARGE_FETCH_ST::CAN) return true;
  return false;
}

void RegisterBsPaybackSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  // One row per add-up act: these share the message type and differ in the setter, the reminder
  // check and the event, so a single loop can register them through member pointers.
  struct Addup {
    int act_id;
    void (BackStageActivityData::*set)(const BsAddupPaybackData&);
    bool (BackStageActivityData::*check)() const;
    const EventId<>* event;
  };
  for (const Addup& a : {
           Addup{ID::ADDUP_SPEND_PAYBACK, &BackStageActivityData::SetAddupSpendPaybackData,
                 &BackStageActivityData::IsAddupSpendPaybackNeedRemind, &E::ADDUP_SPEND_PAYBACK_DATA},
           Addup{ID::ADDUP_CHARGE_PAYBACK, &BackStageActivityData::SetAddupRechargePaybackData,
                 &BackStageActivityData::IsAddupChargePaybackNeedRemind, &E::ADDUP_RECHARGE_PAYBACK_DATA_CHANGE},
           Addup{ID::SPRING_ADDUP_CHARGE_PAYBACK, &BackStageActivityData::SetSpringAddupRechargePaybackData,
                 &BackStageActivityData::IsSpringAddupChargePaybackNeedRemind, &E::SPRING_RECHARGE_PAYBACK_DATA_CHANGE},
       }) {
    BsHandlerSet s;
    // The member pointer is copied into the lambda because the row it comes from is gone once the
    // loop ends, while the handler is called later.
    s.set_data = [d, set = a.set](const BsActData& r) { (d->*set)(r.addup_payback()); };
    s.check = [d, check = a.check] { return (d->*check)(); };
    s.event = a.event;
    s.data_kind = BsActData::kAddupPayback;
    data.RegisterActHandlers(a.act_id, std::move(s));
  }
  BsHandlerSet multi;
  // This has to run before set_data and update, which both return at once while the stages are
  // unset.
  multi.init_cfg = [d] { d->InitMultiPaybackData(); };
  multi.set_data = [d](const BsActData& a) { d->SetMultiPaybackData(a.multi_payback()); };
  multi.update = [d](const BsActResult& r) { d->UpdateMultiPaybackData(r.idx_state()); };
  multi.check = [d] { return d->IsMultiPaybackNeedRemind(); };
  multi.event = &E::MULTI_PAYBACK_DATA;
  multi.data_kind = BsActData::kMultiPayback;
  multi.result_kind = BsActResult::kIdxState;
  data.RegisterActHandlers(ID::MULTI_STAGE_PAYBACK, std::move(multi));
}
