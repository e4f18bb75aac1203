// The returning players' friend recommendation: the server's record, taken only with the act's
// configuration and only for a returning player; a result replaces whom the player recommended.
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
constexpr int kReturning = 1;
}  // namespace

// Both early returns leave a record from earlier data as it was. The new one is built in a local
// and moved in at the end, so a reader does not meet it half filled.
void BackStageActivityData::SetOldUserRecommendData(std::optional<int> is_back, const BsOldUserRecommendData& d) {
  const BsActCfg* cfg = GetActCfgByActID(ID::OLDUSERBACK_RECOMMEND);
  if (!cfg) return;
  // An absent flag keeps the value from an earlier message, so the test below then goes by the
  // last known one.
  if (is_back) is_backplayer = *is_back;
  if (is_backplayer != kReturning) return;
  OldUserRecommendRecord r;
  for (const BsOldUserRecommendFriend& f : d.active_friendlist()) r.active_friendlist.push_back({f.role_id()});
  r.relate = d.relate();
  r.recom_roleid = d.recom_roleid();
  r.recom_name = engine::utf8::Valid(d.recom_name());
  // The optional keeps an absent needLevel apart from a configured 0: both give need_lv 0, but the
  // first is logged.
  const std::optional<std::int64_t> need = bs_cfg::OptInt(bs_cfg::Field(&cfg->config, "CallBackConfig"), "needLevel");
  if (!need) LogOnce(ID::OLDUSERBACK_RECOMMEND, "a configuration without CallBackConfig.needLevel");
  r.need_lv = need.value_or(0);
  olduser_recommend_info = std::move(r);
}

// A result changes an existing record and does not create one; active_friendlist and need_lv stay
// as the data set them.
void BackStageActivityData::UpdateOldUserRecommendData(const BsOldUserRecommendResult& r) {
  if (!olduser_recommend_info) return;
  olduser_recommend_info->relate = r.relate();
  olduser_recommend_info->recom_roleid = r.recom_roleid();
  olduser_recommend_info->recom_name = engine::utf8::Valid(r.recom_name());
}

void RegisterBsOldUserRecommendSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  BsHandlerSet s;
  s.set_data = [d](const BsActData& a) {
    // The has_ test matters: passing the plain value would turn an unset field into 0 and
    // overwrite a known returning player's flag.
    d->SetOldUserRecommendData(a.has_is_backplayer() ? std::optional<int>(a.is_backplayer()) : std::nullopt,
                               a.olduser_recommend());
  };
  s.update = [d](const BsActResult& r) { d->UpdateOldUserRecommendData(r.olduser_recommend()); };
  s.event = &E::OLDUSERBACK_RECOMMEND_DATA;
  s.data_kind = BsActData::kOlduserRecommend;
  s.result_kind = BsActResult::kOlduserRecommend;
  data.RegisterActHandlers(ID::OLDUSERBACK_RECOMMEND, std::move(s));
}
