// The wish meteor's state set: the act record with its capped record lists and the awards of
// the last summon, waiting for the window to show them.
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// The name is written only where one is present, because setting it would mark the field as
// present in a record that came without it.
void ValidName(BsWishRecord& r) {
  if (r.has_player_name()) r.set_player_name(engine::utf8::Valid(r.player_name()));
}

// Drops the oldest entries until the list holds the cap.
void CapFront(google::protobuf::RepeatedPtrField<BsWishRecord>& list) {
  // New entries are appended, so the oldest stand at the front: a list three over the cap loses
  // its first three.
  const int over = list.size() - BackStageActivityData::kWishMeteorRecordCap;
  if (over > 0) list.DeleteSubrange(0, over);
}

}  // namespace

const nlohmann::json* BackStageActivityData::GetWishMeteorCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::WISH_METEOR);
  // The pointer leads into the activity's own config and is null when the act has none, so callers
  // must test it.
  return cfg ? &cfg->config : nullptr;
}

void BackStageActivityData::SetWishMeteorData(const BsWishMeteorInfo& d) {
  // The first record is copied whole, own records included. Later ones overwrite the single values
  // and append their world records to those already held; their my_record is not read, because
  // UpdateWishMeteorData extends that list from the results.
  if (!wish_meteor_info) {
    wish_meteor_info = d;
    for (BsWishRecord& r : *wish_meteor_info->mutable_world_record()) ValidName(r);
    for (BsWishRecord& r : *wish_meteor_info->mutable_my_record()) ValidName(r);
  } else {
    BsWishMeteorInfo& s = *wish_meteor_info;
    s.set_my_callnum(d.my_callnum());
    s.set_accur_num(d.accur_num());
    s.set_today_id(d.today_id());
    *s.mutable_my_special_record() = d.my_special_record();
    s.set_pool_i(d.pool_i());
    // The record is copied into the list first and the name is corrected in that copy, as the
    // message itself is const.
    for (const BsWishRecord& r : d.world_record()) ValidName(*s.add_world_record() = r);
    CapFront(*s.mutable_world_record());
  }
  GlobalEventSystem::Fire(E::WISH_METEOR_DATA);
}

void BackStageActivityData::UpdateWishMeteorData(const BsWishMeteorResult& r) {
  // Each summon replaces the previous awards, even if no act record has arrived yet; only the own
  // record list needs one.
  wishmeteor_get_awards.assign(r.get_awards().begin(), r.get_awards().end());
  if (wish_meteor_info) {
    auto& mine = *wish_meteor_info->mutable_my_record();
    for (const BsWishAward& a : r.get_awards()) {
      BsWishRecord* rec = mine.Add();
      rec->set_item_id(a.item_id());
      rec->set_num(a.num());
      rec->set_is_special(a.is_special());
    }
    CapFront(mine);
  }
  GlobalEventSystem::Fire(E::WISH_METEOR_DATA);
}

void RegisterBsWishMeteorSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  // No event row: both handlers fire the window's event themselves.
  BsHandlerSet s;
  // Data and result both end in the same event, so a listener has to look at the stored awards to
  // tell a summon from a plain refresh.
  s.set_data = [d](const BsActData& a) { d->SetWishMeteorData(a.wish_meteor_info()); };
  s.update = [d](const BsActResult& r) { d->UpdateWishMeteorData(r.wish_meteor()); };
  s.check = [d] { return d->IsWishMeteorNeedRemind(); };
  s.clear = [d] { d->ClearWishMeteorData(); };
  s.data_kind = BsActData::kWishMeteorInfo;
  s.result_kind = BsActResult::kWishMeteor;
  data.RegisterActHandlers(ID::WISH_METEOR, std::move(s));
}
