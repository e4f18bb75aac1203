// The wish meteor's state set: the act record with its capped record lists and the awards of
// the last summon, waiting for the window to show them.
#include "game/back_stage_activity/kinds/wish_meteor_kind.h"

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Rewrites the name in place, and only when one is set, so a record without a name does not gain
// an empty one.
void ValidName(BsWishRecord& r) {
  if (r.has_player_name()) r.set_player_name(engine::utf8::Valid(r.player_name()));
}

// Drops the oldest entries until the list holds the cap.
void CapFront(google::protobuf::RepeatedPtrField<BsWishRecord>& list) {
  // New entries are added at the back, so the oldest sit at the front: with 53 entries over is 3
  // and indices 0 to 2 go.
  const int over = list.size() - BsWishMeteorKind::kWishMeteorRecordCap;
  if (over > 0) list.DeleteSubrange(0, over);
}

}  // namespace

const nlohmann::json* BsWishMeteorKind::GetWishMeteorCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::WISH_METEOR);
  return cfg ? &cfg->config : nullptr;
}

void BsWishMeteorKind::SetWishMeteorData(const BsWishMeteorInfo& d) {
  // The whole message is copied here and neither list is cut, so an oversized one stays until
  // CapFront next runs on it.
  if (!wish_meteor_info) {
    wish_meteor_info = d;
    for (BsWishRecord& r : *wish_meteor_info->mutable_world_record()) ValidName(r);
    for (BsWishRecord& r : *wish_meteor_info->mutable_my_record()) ValidName(r);
  } else {
    // Fields are copied one by one because assigning the whole message would throw away the
    // accumulated lists. The player's own list in later data is not read; it grows through
    // UpdateWishMeteorData.
    BsWishMeteorInfo& s = *wish_meteor_info;
    s.set_my_callnum(d.my_callnum());
    s.set_accur_num(d.accur_num());
    s.set_today_id(d.today_id());
    *s.mutable_my_special_record() = d.my_special_record();
    s.set_pool_i(d.pool_i());
    // The assignment yields the newly stored element, so ValidName edits that copy and not the
    // const source.
    for (const BsWishRecord& r : d.world_record()) ValidName(*s.add_world_record() = r);
    CapFront(*s.mutable_world_record());
  }
  GlobalEventSystem::Fire(E::WISH_METEOR_DATA);
}

void BsWishMeteorKind::UpdateWishMeteorData(const BsWishMeteorResult& r) {
  // Replaces the awards of the previous summon, and does so even when no act record exists yet.
  wishmeteor_get_awards.assign(r.get_awards().begin(), r.get_awards().end());
  if (wish_meteor_info) {
    auto& mine = *wish_meteor_info->mutable_my_record();
    for (const BsWishAward& a : r.get_awards()) {
      BsWishRecord* rec = mine.Add();
      rec->set_item_id(a.item_id());
      rec->set_num(a.num());
      rec->set_is_special(a.is_special());
    }
    // Trimmed once after the whole batch: 45 entries plus 10 awards make 55, and the 5 oldest
    // leave.
    CapFront(mine);
  }
  GlobalEventSystem::Fire(E::WISH_METEOR_DATA);
}

// The clear handler resets the act record, so the next data takes the first-record path again.
void RegisterBsWishMeteorSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsWishMeteorKind>();
  // No event: both handlers fire the window's event themselves.
  data.RegisterRow(ID::WISH_METEOR, {.set = [&k](const BsActData& a) { k.SetWishMeteorData(a.wish_meteor_info()); },
                                     .update = [&k](const BsActResult& r) { k.UpdateWishMeteorData(r.wish_meteor()); },
                                     .remind = [&k](int) { return k.IsWishMeteorNeedRemind(); },
                                     .clear = [&k](int) { k.ClearWishMeteorData(); },
                                     .data_kind = BsActData::kWishMeteorInfo,
                                     .result_kind = BsActResult::kWishMeteor});
}
