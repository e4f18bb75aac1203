// The treasure bowl's state set: a fixed number of uses, each with its recharge need and gold
// cost, and the shared record of uses. A use's outcome arrives as a data record.
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

int Clamp(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// Prepares the state before any data: all uses are left, no step is chosen and the record list is
// present but empty. Without a config nothing is touched.
void BackStageActivityData::InitJvBaoPenCfgInfo() {
  const BsActCfg* cfg = GetActCfgByActID(ID::JVBAO_PEN);
  if (!cfg) return;
  BsJvBaoCfg c;
  c.maxCount = Clamp(bs_cfg::Int(&cfg->config, "maxCount"));
  c.saveCount = Clamp(bs_cfg::Int(&cfg->config, "saveCount"));
  if (const std::optional<nlohmann::json> steps = bs_cfg::List(&cfg->config, "awrads"))
    for (const nlohmann::json& e : *steps)
      c.awrads.push_back({bs_cfg::Int(&e, "needRechargeGoldNum"), bs_cfg::Int(&e, "costGoldNum")});
  jvbao_rest_ = c.maxCount;
  jvbao_cfg_ = std::move(c);
  jvbao_step_.reset();
  jvbao_charge_ = 0;
  jvbao_records_ = std::vector<BsJvBaoRec>();
}

// The uses left and the next step are both worked out from used_cnt. With maxCount 8 and used_cnt
// 2, six uses are left and the third step is next. The sums are done in 64 bits so that extreme
// counts cannot overflow before the clamp.
void BackStageActivityData::SetJvBaoPenData(const BsJvBaoPenData& d) {
  if (!jvbao_cfg_) return;
  jvbao_charge_ = d.charge_money();
  jvbao_rest_ = Clamp(std::int64_t{jvbao_cfg_->maxCount} - d.used_cnt());
  // Step used_cnt + 1: a count at or past the steps (or below 0) leaves none.
  const std::int64_t next = std::int64_t{d.used_cnt()} + 1;
  if (next >= 1 && next <= static_cast<std::int64_t>(jvbao_cfg_->awrads.size()))
    jvbao_step_ = jvbao_cfg_->awrads[static_cast<std::size_t>(next - 1)];
  else jvbao_step_.reset();
  std::vector<BsJvBaoRec> rows;
  rows.reserve(static_cast<std::size_t>(d.record_list_size()));
  for (const BsJvBaoRecord& r : d.record_list())
    rows.push_back({engine::utf8::Valid(r.player_name()), r.cost_money(), r.get_money()});
  if (!jvbao_records_) jvbao_records_.emplace();
  PrependCapped(*jvbao_records_, rows, jvbao_cfg_->saveCount);
}

// Both limits are inclusive: a step needing 100 recharge and costing 50 reminds at exactly 100
// charged and 50 gold. No step, as after the last use, means no reminder; without role data the
// gold counts as 0.
bool BackStageActivityData::IsJvBaoPenNeedRemind() const {
  if (!jvbao_step_) return false;
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  return jvbao_charge_ >= jvbao_step_->needRechargeGoldNum && jvbao_step_->costGoldNum <= gold;
}

void BackStageActivityData::ClearJvBaoPenData() {
  // With the config gone, SetJvBaoPenData ignores data until InitJvBaoPenCfgInfo has run again.
  jvbao_cfg_.reset();
  jvbao_records_.reset();
  jvbao_charge_ = 0;
  jvbao_rest_ = 0;
  jvbao_step_.reset();
}

void RegisterBsTreasureBowlSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  BsHandlerSet s;
  s.init_cfg = [d] { d->InitJvBaoPenCfgInfo(); };
  // Since used_cnt carries the whole progress, the setter also covers the outcome of a use, and no
  // update handler is needed.
  s.set_data = [d](const BsActData& a) { d->SetJvBaoPenData(a.jvbao_pen()); };
  s.check = [d] { return d->IsJvBaoPenNeedRemind(); };
  s.clear = [d] { d->ClearJvBaoPenData(); };
  s.data_kind = BsActData::kJvbaoPen;
  data.RegisterActHandlers(ID::JVBAO_PEN, std::move(s));
}
