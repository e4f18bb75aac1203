// The treasure bowl.
#include "game/back_stage_activity/kinds/treasure_bowl_kind.h"

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using bs_kind::ClampInt;

}  // namespace

void BsTreasureBowlKind::InitJvBaoPenCfgInfo() {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::JVBAO_PEN);
  if (!cfg) return;
  BsJvBaoCfg c;
  c.maxCount = ClampInt(bs_cfg::Int(&cfg->config, "maxCount"));
  c.saveCount = ClampInt(bs_cfg::Int(&cfg->config, "saveCount"));
  if (const std::optional<nlohmann::json> steps = bs_cfg::List(&cfg->config, "awrads"))
    for (const nlohmann::json& e : *steps)
      c.awrads.push_back({bs_cfg::Int(&e, "needRechargeGoldNum"), bs_cfg::Int(&e, "costGoldNum")});
  jvbao_rest_ = c.maxCount;
  jvbao_cfg_ = std::move(c);
  jvbao_step_.reset();
  jvbao_charge_ = 0;
  jvbao_records_ = std::vector<BsJvBaoRec>();
}

void BsTreasureBowlKind::SetJvBaoPenData(const BsJvBaoPenData& d) {
  if (!jvbao_cfg_) return;
  jvbao_charge_ = d.charge_money();
  jvbao_rest_ = ClampInt(std::int64_t{jvbao_cfg_->maxCount} - d.used_cnt());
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

bool BsTreasureBowlKind::IsJvBaoPenNeedRemind() const {
  if (!jvbao_step_) return false;
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  return jvbao_charge_ >= jvbao_step_->needRechargeGoldNum && jvbao_step_->costGoldNum <= gold;
}

void BsTreasureBowlKind::ClearJvBaoPenData() {
  jvbao_cfg_.reset();
  jvbao_records_.reset();
  jvbao_charge_ = 0;
  jvbao_rest_ = 0;
  jvbao_step_.reset();
}

void RegisterBsTreasureBowlSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsTreasureBowlKind>();
  data.RegisterRow(ID::JVBAO_PEN, {.init = [&k](int) { k.InitJvBaoPenCfgInfo(); },
                                   .set = [&k](const BsActData& a) { k.SetJvBaoPenData(a.jvbao_pen()); },
                                   .remind = [&k](int) { return k.IsJvBaoPenNeedRemind(); },
                                   .clear = [&k](int) { k.ClearJvBaoPenData(); },
                                   .remind_name = RN::BackStageActJvBaoPen,
                                   .event = &E::JV_BAO_PEN_DATA_CHANGE,
                                   .data_kind = BsActData::kJvbaoPen});
}
