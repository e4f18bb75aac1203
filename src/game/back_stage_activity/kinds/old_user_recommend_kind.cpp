// The returning players' friend recommendation: the server's record, taken only with the act's
// configuration and only for a returning player; a result replaces whom the player recommended.
#include "game/back_stage_activity/kinds/old_user_recommend_kind.h"

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/old_user_kinds.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using old_user::kReturning;
}  // namespace

// Configuration comes first, then the category, so a payload without configuration changes
// nothing. The record is built aside and moved in whole, which also replaces the friend list.
void BsOldUserRecommendKind::SetOldUserRecommendData(std::optional<int> is_back, const BsOldUserRecommendData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::OLDUSERBACK_RECOMMEND);
  if (!cfg) return;
  if (!old_user::TakeCategory(model_, is_back, kReturning)) return;
  OldUserRecommendRecord r;
  for (const BsOldUserRecommendFriend& f : d.active_friendlist()) r.active_friendlist.push_back({f.role_id()});
  r.relate = d.relate();
  r.recom_roleid = d.recom_roleid();
  r.recom_name = engine::utf8::Valid(d.recom_name());
  // A missing needLevel is logged but doesn't drop the record: the friends and the recommendation
  // are kept, with need_lv at 0.
  const std::optional<std::int64_t> need = bs_cfg::OptInt(bs_cfg::Field(&cfg->config, "CallBackConfig"), "needLevel");
  if (!need) model_.LogOnce(ID::OLDUSERBACK_RECOMMEND, "a configuration without CallBackConfig.needLevel");
  r.need_lv = need.value_or(0);
  olduser_recommend_info = std::move(r);
}

// Touches just the recommendation fields; the friend list and need_lv stay from the last data. The
// category needs no second test here, because the data handler creates a record for returning
// players alone. The name goes through the same utf8::Valid step as in the data handler.
void BsOldUserRecommendKind::UpdateOldUserRecommendData(const BsOldUserRecommendResult& r) {
  if (!olduser_recommend_info) return;
  olduser_recommend_info->relate = r.relate();
  olduser_recommend_info->recom_roleid = r.recom_roleid();
  olduser_recommend_info->recom_name = engine::utf8::Valid(r.recom_name());
}

// The handlers capture k by reference, so the kind must live as long as the rows. Naming both
// payload cases in the row spares the lambdas the kind_case tests that a group row's handlers
// make.
void RegisterBsOldUserRecommendSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsOldUserRecommendKind>();
  data.RegisterRow(
      ID::OLDUSERBACK_RECOMMEND,
      {.set = [&k](const BsActData& a) { k.SetOldUserRecommendData(old_user::Flag(a), a.olduser_recommend()); },
       .update = [&k](const BsActResult& r) { k.UpdateOldUserRecommendData(r.olduser_recommend()); },
       .event = &E::OLDUSERBACK_RECOMMEND_DATA,
       .data_kind = BsActData::kOlduserRecommend,
       .result_kind = BsActResult::kOlduserRecommend});
}
